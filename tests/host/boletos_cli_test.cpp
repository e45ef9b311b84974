/*
 * Runs the boletos command against the demo database and checks both what it writes and how it
 * marks the receivables. A run chooses a layout and may add a key list, an output format, a file
 * or printer queue, and a first boleto number. marks() reads back the bank number and situation of
 * demo receivables 9001 to 9005. A successful run gives each printed receivable the next number
 * and situation I. Every refused or failed run leaves all five unnumbered with situation A.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "support/demo_cli_test.h"

namespace banking {
namespace {

class BoletosCli : public testing::DemoCliTest {
 protected:
  // Boleto number and situation of the demo receivables 9001 to 9005, read straight from the database.
  QStringList marks() {
    // COALESCE turns a missing bank number into '-', since concatenating a NULL would make the
    // whole value NULL.
    return column(
        QStringLiteral("SELECT COALESCE(NUMERO_TITULO_BANCO, '-') || '/' || SITUACAO FROM "
                       "zelqa_fin.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 9001 AND 9005 "
                       "ORDER BY SEQUENCIAL_TITULO_RECEBER"));
  }
};

TEST_F(BoletosCli, PrintsTheOpenReceivablesAsTextPagesAndMarksThem) {
  const CliResult run = banking({QStringLiteral("boletos"), QStringLiteral("--layout"),
                                 QStringLiteral("banco_do_brasil"), QStringLiteral("--format"),
                                 QStringLiteral("text"), QStringLiteral("--out"), QStringLiteral("bb.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Without --receivables all five open demo receivables are printed, numbered consecutively from
  // 4712.
  EXPECT_TRUE(run.out.contains(QStringLiteral("números 4712 a 4716"))) << run.out.toStdString();
  QFile file(dir.filePath(QStringLiteral("bb.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Text pages are separated by form feeds, so five pages means one page per receivable.
  const QStringList pages = QString::fromUtf8(file.readAll()).split(QLatin1Char('\f'));
  ASSERT_EQ(pages.size(), 5);
  const QStringList first = pages[0].split(QLatin1Char('\n'));
  // The number carries a dot as thousands separator, so 4712 appears as 4.712.
  EXPECT_EQ(first.value(7), QStringLiteral(" 4.712"));  // line 8, column 2
  // mid(72) skips 72 characters, so the amount starts at column 73 of the sixth line.
  EXPECT_EQ(first.value(5).mid(72), QStringLiteral("1.234,56"));
  EXPECT_EQ(pages[4].split(QLatin1Char('\n')).value(7), QStringLiteral(" 4.716"));
  EXPECT_EQ(marks(), (QStringList{"4712/I", "4713/I", "4714/I", "4715/I", "4716/I"}));

  // A second run finds nothing open because the first marked all five; it still exits 0 and only
  // reports that on stderr.
  const CliResult none =
      banking({QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real")});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_TRUE(none.err.contains(QStringLiteral("Nenhum título a receber em aberto")))
      << none.err.toStdString();
}

TEST_F(BoletosCli, WritesEscPBytesForTheChosenReceivablesFromTheGivenNumber) {
  const CliResult run =
      banking({QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("credinosp"),
               QStringLiteral("--receivables"), QStringLiteral("9004,9002"), QStringLiteral("--first-number"),
               QStringLiteral("100")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QFile file(dir.filePath(QStringLiteral("boletos_credinosp.prn")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Reset, eight lines per inch, 32 lines a page, 12 cpi; two form feeds.
  EXPECT_TRUE(
      bytes.startsWith(QByteArray("\x1b@\x1b"
                                  "0\x1b"
                                  "C\x20\x1bM\x12",
                                  9)))
      << bytes.left(12).toHex().toStdString();
  // One form feed after each of the two boletos.
  EXPECT_EQ(bytes.count('\x0c'), 2);
  // 9004 has two invoices, and both appear on its invoice line.
  EXPECT_TRUE(bytes.contains("Nota Fiscal: 1003/1004"));
  EXPECT_EQ(marks(), (QStringList{"-/A", "100/I", "-/A", "101/I", "-/A"}));
}

// Exit code 2 covers options refused before any work: no layout, an unknown layout, a separator
// other than commas, an unsupported format, a printer together with a text format, a queue name
// with a space, and a negative first number. Exit code 1 covers failures while running: a settled
// receivable in the list, or a queue that does not exist.
TEST_F(BoletosCli, RefusesBadOptionsAndAPrinterQueueThatFailsLeavesEverythingUnmarked) {
  const struct {
    QStringList args;
    int exitCode;
  } cases[] = {
      {{QStringLiteral("boletos")}, 2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("itau")}, 2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--receivables"), QStringLiteral("9001;DROP TABLE x")},
       2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--format"), QStringLiteral("pdf")},
       2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--printer"), QStringLiteral("q"), QStringLiteral("--format"), QStringLiteral("text")},
       2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--printer"), QStringLiteral("two words")},
       2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--first-number"), QStringLiteral("-3")},
       2},
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--receivables"), QStringLiteral("9001,9007")},
       1},  // 9007 is settled
      {{QStringLiteral("boletos"), QStringLiteral("--layout"), QStringLiteral("real"),
        QStringLiteral("--printer"), QStringLiteral("banking-test-no-such-queue")},
       1},
  };
  for (const auto& c : cases) {
    const CliResult run = banking(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString() << "\n"
                                        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[error] "))) << run.err.toStdString();
  }
  // The runs that reached the database also marked nothing, so all five stay unnumbered.
  EXPECT_EQ(marks(), (QStringList{"-/A", "-/A", "-/A", "-/A", "-/A"}));
}

}  // namespace
}  // namespace banking

#include <gtest/gtest.h>

#include <QFile>

#include "support/demo_cli_test.h"

namespace banking {
namespace {

class DuplicatasCli : public testing::DemoCliTest {
 protected:
  // The cache folder is set after the base SetUp prepares env, so runs without --out write their
  // default file inside the test's folder.
  void SetUp() override {
    DemoCliTest::SetUp();
    // The user's spool folder lies inside the test's folder.
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  }
  // The duplicata states of the demo's duplicata receivables 9601 to 9613.
  QStringList states() {
    return column(QStringLiteral(
        "SELECT SEQUENCIAL_TITULO_RECEBER || ':' || SITUACAO_DUPLICATA FROM zelqa_fin.TITULO_RECEBER "
        "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 9601 AND 9613 ORDER BY SEQUENCIAL_TITULO_RECEBER"));
  }
  QByteArray read(const QString& path) {
    QFile file(dir.filePath(path));
    // A missing file reads as empty bytes, so the expectations that follow fail instead of the
    // test crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  const QStringList kDemoStates{"9601:G", "9602:G", "9603:I", "9604:G", "9611:G", "9612:G", "9613:I"};
};

TEST_F(DuplicatasCli, KolvenhartTextPagesOfTheChosenInvoices) {
  const CliResult run = banking({"duplicatas", "--layout", "kolvenhart", "--invoices", "561,562", "--format",
                                 "text", "--out", "kolvenhart.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Invoices 561 and 562 yield three duplicatas, one text page each.
  EXPECT_TRUE(run.out.contains(QStringLiteral("3 duplicata(s) Kolvenhart impressa(s)")))
      << run.out.toStdString();
  const QStringList pages = QString::fromUtf8(read(QStringLiteral("kolvenhart.txt"))).split(u'\f');
  ASSERT_EQ(pages.size(), 3);
  const QStringList first = pages[0].split(u'\n');
  // The duplicata number sits at column 39 of the tenth line.
  EXPECT_EQ(first.value(9).mid(38, 6), QStringLiteral("002001"));
  // 94 characters of words: 90 on line 25, the rest on line 26.
  EXPECT_EQ(first.value(24).size(), 47 + 90);
  // The rest of the amount in words keeps the same 47-column indent as its first part.
  EXPECT_EQ(first.value(25), QString(47, u' ') + QStringLiteral("AVOS"));
  EXPECT_EQ(first.value(16),
            QString(47, u' ') + QStringLiteral("Cooperativa Agroindustrial dos Produtores Rurais "
                                               "do Vale do Rio Pardo e Região Ltda"));
  EXPECT_EQ(states(), (QStringList{"9601:I", "9602:I", "9603:I", "9604:G", "9611:G", "9612:G", "9613:I"}));

  // The delivery list's invoices, to the default file in the user's spool folder.
  const CliResult list = banking({"duplicatas", "--layout", "kolvenhart", "--invoices", "563,564"});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QByteArray bytes = read(QStringLiteral("cache/banking/spool/Dup.txt"));
  // Without --format the output is printer bytes, opened and closed by control sequences, each
  // followed by CRLF.
  EXPECT_TRUE(bytes.startsWith("\x1b\x0f\r\n"));
  EXPECT_TRUE(bytes.endsWith("\x1b\x12\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 36 + 1);
  // Only 9604 changes in this run; the receivables of 561 and 562 stay as the first run left them.
  EXPECT_EQ(states().value(3), QStringLiteral("9604:I"));
}

TEST_F(DuplicatasCli, DrovalunePrinterBytesOfTheChosenReceivables) {
  const CliResult run = banking({"duplicatas", "--layout", "drovalune", "--receivables", "9612,9611",
                                 "--special-conditions", "2%", "--out", "drovalune.prn"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("títulos 9611, 9612"))) << run.out.toStdString();
  const QByteArray bytes = read(QStringLiteral("drovalune.prn"));
  EXPECT_EQ(bytes.count("\x1b@"), 2);  // one report each
  EXPECT_EQ(bytes.count('\x0c'), 2);
  // The --special-conditions value is placed inside the late-payment text.
  EXPECT_TRUE(bytes.contains("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES"));
  EXPECT_TRUE(bytes.contains("REF. ACORDO COMERCIAL"));
  EXPECT_TRUE(bytes.contains("C/Apresen."));
  EXPECT_EQ(states(), (QStringList{"9601:G", "9602:G", "9603:I", "9604:G", "9611:I", "9612:I", "9613:I"}));
}

TEST_F(DuplicatasCli, RefusesBadOptionsAndAQueueThatFailsMarksNothing) {
  const struct {
    QStringList args;
    int exitCode;
  } cases[] = {
      {{"duplicatas"}, 2},
      {{"duplicatas", "--layout", "morvane"}, 2},
      {{"duplicatas", "--layout", "kolvenhart", "--receivables", "9611"}, 2},
      {{"duplicatas", "--layout", "drovalune", "--invoices", "561"}, 2},
      {{"duplicatas", "--layout", "kolvenhart", "--special-conditions", "2%"}, 2},
      {{"duplicatas", "--layout", "kolvenhart", "--invoices", "561;DROP TABLE x"}, 2},
      {{"duplicatas", "--layout", "drovalune", "--printer", "q", "--format", "text"}, 2},
      {{"duplicatas", "--layout", "drovalune", "--printer", "-o", "--receivables", "9611"}, 2},
      {{"duplicatas", "--layout", "kolvenhart", "--invoices", "561,999"}, 1},
      {{"duplicatas", "--layout", "drovalune", "--receivables", "9611,9007"}, 1},  // 9007 is settled
      {{"duplicatas", "--layout", "kolvenhart", "--printer", "banking-test-no-such-queue"}, 1},
      {{"duplicatas", "--layout", "drovalune", "--printer", "banking-test-no-such-queue"}, 1},
  };
  for (const auto& c : cases) {
    const CliResult run = banking(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString() << "\n" << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[error] "))) << run.err.toStdString();
  }
  // None of these runs, including those that reached the database, changed a duplicata state.
  EXPECT_EQ(states(), kDemoStates);
}

}  // namespace
}  // namespace banking

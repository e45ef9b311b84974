/*
 * Runs the demo's command-line tool end to end on a Santander account. It sends batch 800, writes
 * a bank answer for the generated file with one payment given a different code, reads that answer
 * back as CSV, then sends batch 801, which the remessa log stops. The fixture provides env, dir
 * and the banking() runner, and SetUp adds the password to env. Each step reads the file that the
 * step before it wrote into the temporary folder.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "support/demo_cli_test.h"

namespace banking {
namespace {

// The demo's Santander account on the command line, on a database folder or on the server: its batch sent
// into the account's own folder, answered by the bank and read back; the batch with inconsistencies stopped
// by the remessa log.
class SantanderCliTest : public testing::DemoCliTest {
 protected:
  void SetUp() override {
    DemoCliTest::SetUp();
    env.insert(QStringLiteral("BANKING_PASSWORD"), QStringLiteral("ana-demo-2026"));
  }
};

TEST_F(SantanderCliTest, SendsAnswersAndReadsBackTheDemoBatches) {
  const CliResult sent = banking({QStringLiteral("send"), QStringLiteral("800")});
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  const QString folder = dir.filePath(QStringLiteral("data/remessa/santander/"));
  // The name is "PG", then today's day and month, then "00.TXT"; on 16 December it would be
  // PG161200.TXT.
  const QString file = folder + QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) +
                       QStringLiteral("00.TXT");
  EXPECT_TRUE(sent.err.contains(QStringLiteral("[information] Arquivo ") + file + QStringLiteral(" gerado!")))
      << sent.err.toStdString();

  const QString answer = dir.filePath(QStringLiteral("retorno.ret"));
  const CliResult answered =
      banking({QStringLiteral("answer"), file, QStringLiteral("--out"), answer, QStringLiteral("--answer"),
               QStringLiteral("80002=AGAN"), QStringLiteral("--date"), QStringLiteral("21122026")});
  ASSERT_EQ(answered.exitCode, 0) << answered.err.toStdString();
  // Sixteen answered payments match the sixteen rows that are read back below.
  EXPECT_TRUE(answered.err.contains(QStringLiteral("16 pagamento(s) respondido(s)")))
      << answered.err.toStdString();

  const CliResult read = banking({QStringLiteral("return"), answer, QStringLiteral("--bank"),
                                  QStringLiteral("33"), QStringLiteral("--format"), QStringLiteral("csv")});
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  QStringList items;
  QStringList verdicts;
  const QStringList lines = read.out.trimmed().split(u'\n');
  // Columns are found by their header name, so the order of columns in the CSV output does not
  // matter.
  const QStringList header = lines.value(0).split(u',');
  for (const QString& line : lines.mid(1)) {
    const QStringList fields = line.split(u',');
    items << fields.value(header.indexOf(QStringLiteral("NUMERO_PAGAMENTO")));
    verdicts << fields.value(header.indexOf(QStringLiteral("SITUACAO")));
  }
  // One row per payment (the transfer 80501 included), in the order of their lotes.
  EXPECT_EQ(items, (QStringList{"80001", "80501", "80002", "80003", "80004", "80008", "80009", "80010",
                                "80011", "80005", "80012", "80013", "80014", "80015", "80006", "80007"}));
  EXPECT_EQ(verdicts.count(QStringLiteral("OK")), 15);
  // Index 2 is 80002, the payment answered with AGAN; all 15 others are OK.
  EXPECT_EQ(verdicts.value(2), QStringLiteral("REJEITADO"));

  const CliResult stopped = banking({QStringLiteral("send"), QStringLiteral("801")});
  EXPECT_EQ(stopped.exitCode, 1);
  EXPECT_TRUE(stopped.err.contains(QStringLiteral("Envio do arquivo cancelado !")))
      << stopped.err.toStdString();
  EXPECT_TRUE(stopped.out.contains(QStringLiteral("(Segmento I)"))) << stopped.out.toStdString();
  // The folder still holds only batch 800's file, so the cancelled batch 801 left no file behind.
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.TXT")}, QDir::Files).size(), 1);
}

}  // namespace
}  // namespace banking

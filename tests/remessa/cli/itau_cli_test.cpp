/*
 * Runs the banking command-line program as a child process against a fresh demo database to check
 * bank 341's batches end to end. SetUp creates the demo database in the fixture's temporary
 * folder, and banking() runs each command against it with the login supplied through environment
 * variables. The test first checks that one batch is refused and another is sent. It then feeds
 * the sent remessa to the return command, which must refuse it. Finally it answers the remessa as
 * the bank would and reads that answer back as CSV, checking each payment's order, verdict and
 * amount.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "support/cli_run.h"

namespace banking {
namespace {

using testing::CliRun;

// The demo's Itaú account on the command line: its batch sent into the account's own folder, answered by the
// bank and read back.
class ItauCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every later path is built from this folder, so an invalid one ends the test at once.
    ASSERT_TRUE(dir.isValid());
    db = dir.filePath(QStringLiteral("data"));
    // Without the demo data there are no batches 700 and 701, so SetUp stops here rather than
    // letting the test fail later.
    ASSERT_EQ(
        banking({QStringLiteral("init-db"), QStringLiteral("--db"), db, QStringLiteral("--demo")}).exitCode,
        0);
  }

  CliRun banking(const QStringList& args) {
    // Only the database and login are overridden; the rest of the runner's environment reaches the
    // child unchanged.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("ANA"));
    env.insert(QStringLiteral("BANKING_PASSWORD"), QStringLiteral("ana-demo-2026"));
    return testing::runBanking(args, env);
  }

  QTemporaryDir dir;
  QString db;
};

TEST_F(ItauCliTest, SendsAnswersAndReadsBackTheDemoBatch) {
  // Batch 701 is expected to stop before any file is written, ending with exit 1 and the
  // cancelled-send message.
  const CliRun stopped = banking({QStringLiteral("send"), QStringLiteral("701")});
  EXPECT_EQ(stopped.exitCode, 1);
  EXPECT_TRUE(stopped.err.contains(QStringLiteral("Envio do arquivo cancelado !")))
      << stopped.err.toStdString();

  const CliRun sent = banking({QStringLiteral("send"), QStringLiteral("700")});
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  // Today's day and month plus counter 00, so the expected name matches whatever day the test
  // runs.
  const QString file = db + QStringLiteral("/remessa/itau/PG") +
                       QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00.REM");
  EXPECT_TRUE(
      sent.err.contains(QStringLiteral("[information] Arquivo ") + file + QStringLiteral(" gerado !")))
      << sent.err.toStdString();

  // The remessa itself is not a return: nothing is listed, nothing can be processed.
  const CliRun remessa =
      banking({QStringLiteral("return"), file, QStringLiteral("--bank"), QStringLiteral("341")});
  // Reading a remessa as a return is not an error exit; the refusal shows up as the stderr notice,
  // zero lines and processing disabled.
  EXPECT_TRUE(remessa.err.contains(QStringLiteral("arquivo de Remessa"))) << remessa.err.toStdString();
  EXPECT_TRUE(remessa.out.contains(QStringLiteral("Linhas:              0"))) << remessa.out.toStdString();
  EXPECT_TRUE(remessa.out.contains(QStringLiteral("Processa Retorno:    desabilitado")))
      << remessa.out.toStdString();

  const QString answer = dir.filePath(QStringLiteral("retorno.ret"));
  // Two answers for two payments; every other payment gets the default answer, so all 15 are
  // counted as answered.
  const CliRun answered =
      banking({QStringLiteral("answer"), file, QStringLiteral("--out"), answer, QStringLiteral("--answer"),
               QStringLiteral("D70003=AG"), QStringLiteral("--answer"), QStringLiteral("T70501=BD"),
               QStringLiteral("--date"), QStringLiteral("21122026")});
  ASSERT_EQ(answered.exitCode, 0) << answered.err.toStdString();
  EXPECT_TRUE(answered.err.contains(QStringLiteral("15 pagamento(s) respondido(s)")))
      << answered.err.toStdString();

  const CliRun read = banking({QStringLiteral("return"), answer, QStringLiteral("--bank"),
                               QStringLiteral("341"), QStringLiteral("--format"), QStringLiteral("csv")});
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  QStringList items;
  QStringList verdicts;
  QStringList paid;
  // Trimming drops the final newline so no empty row is read; columns are located by header name,
  // and a missing one yields empty strings through value(-1).
  const QStringList lines = read.out.trimmed().split(u'\n');
  const QStringList header = lines.value(0).split(u',');
  for (const QString& line : lines.mid(1)) {
    const QStringList fields = line.split(u',');
    // Type letter and number are joined because a number alone does not say whether the row is a D
    // or a T payment.
    items << fields.value(header.indexOf(QStringLiteral("TIPO"))) +
                 fields.value(header.indexOf(QStringLiteral("NUMERO_PAGAMENTO")));
    verdicts << fields.value(header.indexOf(QStringLiteral("SITUACAO")));
    paid << fields.value(header.indexOf(QStringLiteral("VALOR_PAGAMENTO")));
  }
  // One row per payment (the PIX QR code 70005 once), in the order of their lotes.
  EXPECT_EQ(items,
            (QStringList{"D70001", "D70002", "D70008", "D70010", "D70009", "D70011", "D70012", "D70013",
                         "D70014", "D70006", "D70007", "D70003", "T70501", "D70004", "D70005"}));
  // Fourteen OK plus REJEITADO at position 11, which is D70003, the AG answer, accounts for all 15
  // rows; so T70501, answered BD, still reads back OK.
  EXPECT_EQ(verdicts.count(QStringLiteral("OK")), 14);
  EXPECT_EQ(verdicts.value(11), QStringLiteral("REJEITADO"));
  // Segment A's amount paid is what the bank paid (the amount sent); a DARF's is its total.
  EXPECT_EQ(paid.value(0), QStringLiteral("1840.00"));
  EXPECT_EQ(paid.value(3), QStringLiteral("2750.00"));
}

}  // namespace
}  // namespace banking

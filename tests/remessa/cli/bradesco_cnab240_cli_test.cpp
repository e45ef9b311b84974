/*
 * Runs the banking command-line program as a child process against a fresh demo database to check
 * bank 237's layout switch and the send, answer and return commands on batch 240. SetUp builds the
 * database inside the fixture's temporary folder. Every later command goes through banking(),
 * which points the child at that database and logs in through environment variables. The steps
 * must run in order: the layout is set before the send, the send writes the remessa that answer
 * reads, and answer writes the return file that return parses.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "support/cli_run.h"

namespace banking {
namespace {

using testing::CliRun;

// The demo's Bradesco CNAB240 account on the command line: bank 237 switched to the layout, its batch sent
// into the account's own folder, answered by the bank and read back.
class BradescoCnab240CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything below lives in this folder, so a folder that could not be made stops the test
    // before any command runs.
    ASSERT_TRUE(dir.isValid());
    db = dir.filePath(QStringLiteral("data"));
    // An assertion in SetUp ends the test here, so a failed init-db is reported once rather than
    // as every later command failing.
    ASSERT_EQ(
        banking({QStringLiteral("init-db"), QStringLiteral("--db"), db, QStringLiteral("--demo")}).exitCode,
        0);
  }

  CliRun banking(const QStringList& args) {
    // Starts from the runner's own environment and overrides only the database and login, so the
    // child keeps everything else the system provides.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("ANA"));
    env.insert(QStringLiteral("BANKING_PASSWORD"), QStringLiteral("ana-demo-2026"));
    return testing::runBanking(args, env);
  }

  // Removed with its contents when the fixture is destroyed, taking the database and every file
  // written under it.
  QTemporaryDir dir;
  QString db;
};

// Each row pairs arguments with the expected exit code and a fragment of stderr: the malformed
// ones end with 2, while a well-formed code for a bank the database lacks ends with 1.
TEST_F(BradescoCnab240CliTest, BankLayoutAcceptsOnlyTheModulesLayoutsOfAKnownBank) {
  const struct {
    QStringList args;
    int exitCode;
    const char* message;
  } refused[] = {
      {{"237", "citibank"}, 2, "\"citibank\" is not a layout of the module"},
      {{"237", "ex_gera_pagamento_eletronico_cnab240"}, 2, "is not a layout of the module"},
      {{"23X", "bradescocnab240"}, 2, "\"23X\" is not a bank code"},
      {{"237"}, 2, "takes a bank code and a layout"},
      {{"999", "bradescocnab240"}, 1, "Banco 999 não cadastrado."},
  };
  for (const auto& c : refused) {
    // All rows share one test, so the trace names the row whose expectation failed.
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const CliRun run = banking(QStringList{QStringLiteral("bank-layout")} + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
  }
}

TEST_F(BradescoCnab240CliTest, SendsAnswersAndReadsBackTheDemoBatch) {
  // The send below depends on bank 237 using this layout, so a failed switch stops the test.
  ASSERT_EQ(banking({QStringLiteral("bank-layout"), QStringLiteral("237"), QStringLiteral("bradescocnab240")})
                .exitCode,
            0);
  const CliRun sent = banking({QStringLiteral("send"), QStringLiteral("240")});
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  const QString folder = db + QStringLiteral("/remessa/bradesco240/");
  // The name is PG, today's day and month, then the counter 00; building it from today's date
  // keeps the check valid on whatever day the test runs.
  const QString file = folder + QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) +
                       QStringLiteral("00.REM");
  EXPECT_TRUE(
      sent.err.contains(QStringLiteral("[information] Arquivo ") + file + QStringLiteral(" gerado !")))
      << sent.err.toStdString();

  const QString answer = dir.filePath(QStringLiteral("retorno.ret"));
  const CliRun answered =
      banking({QStringLiteral("answer"), file, QStringLiteral("--out"), answer, QStringLiteral("--answer"),
               QStringLiteral("D24003=AG"), QStringLiteral("--date"), QStringLiteral("21122026")});
  ASSERT_EQ(answered.exitCode, 0) << answered.err.toStdString();
  EXPECT_TRUE(answered.err.contains(QStringLiteral("13 pagamento(s) respondido(s)")))
      << answered.err.toStdString();

  const CliRun read = banking({QStringLiteral("return"), answer, QStringLiteral("--bank"),
                               QStringLiteral("237"), QStringLiteral("--format"), QStringLiteral("csv")});
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  QStringList items;
  QStringList verdicts;
  // trimmed() drops the final newline so no empty row is read; columns are found by header name,
  // and a missing column gives index -1, whose value() is an empty string rather than a crash.
  const QStringList lines = read.out.trimmed().split(u'\n');
  const QStringList header = lines.value(0).split(u',');
  for (const QString& line : lines.mid(1)) {
    const QStringList fields = line.split(u',');
    items << fields.value(header.indexOf(QStringLiteral("NUMERO_PAGAMENTO")));
    verdicts << fields.value(header.indexOf(QStringLiteral("SITUACAO")));
  }
  // One row per payment (the PIX payments 24003 and 24004 once each), in the order of their lotes.
  EXPECT_EQ(items, (QStringList{"24001", "24008", "24007", "24009", "24010", "24011", "24012", "24013",
                                "24006", "24005", "24002", "24003", "24004"}));
  // The only other row, position 11, is 24003 in the list above, the payment given the AG answer;
  // so the other twelve all came back OK.
  EXPECT_EQ(verdicts.count(QStringLiteral("OK")), 12);
  EXPECT_EQ(verdicts.value(11), QStringLiteral("REJEITADO"));
}

}  // namespace
}  // namespace banking

/*
 * Exercises the banking command line two ways: in process, calling the cli functions directly on
 * HostFixture's seeded demo database, and as a separate program through runBanking on a demo
 * database folder built with init-db. The in-process tests check that each screen job refuses to
 * run when the server clock is too far from the local one, and that a password read from the
 * environment is removed from it. The process tests pass database, user and password through
 * variables built by environment(). They check that session rows planted in the database cannot
 * lend another user's rights, and how an unknown or missing user is reported.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>

#include "frame/library.h"
#include "host/cli/cli.h"
#include "host/cli/remessa_console.h"
#include "platform/db/sql_functions.h"
#include "support/cli_run.h"
#include "support/host_fixture.h"

namespace banking {
namespace {

using testing::CliRun;
using testing::runBanking;

// The command line's screen jobs, run in this process on an in-memory demo database.
class CliInProcessTest : public testing::HostFixture {
 protected:
  // Demo rows are seeded on top of the base fixture's database; they provide the batches 1 and 3
  // that the jobs below refer to by number.
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
  }
  // The password is unset before the base teardown so that one put there by a test cannot be seen
  // by a later test in the same process.
  void TearDown() override {
    qunsetenv("BANKING_PASSWORD");
    HostFixture::TearDown();
  }
  // Gives the SITUACAO of the electronic payment with this sequence number as text, so a test can
  // see whether a refused job left the batch as it was.
  QString situacao(int batch) {
    return scalar(QStringLiteral("SELECT SITUACAO FROM zelqa_fin.PAGAMENTO_ELETRONICO "
                                 "WHERE SEQUENCIAL_PAGAMENTO = ?"),
                  {batch})
        .toString();
  }
};

TEST_F(CliInProcessTest, ScreenJobsPassTheServerClockGuardOfTheExports) {
  const QDateTime now = QDateTime::currentDateTime();
  // One row per job: the program and command first, the batch the job touches (0 for none) and the
  // SITUACAO that batch must still have after the refusal.
  const struct {
    QStringList args;
    int batch;
    QString before;
  } jobs[] = {
      {{QStringLiteral("banking batches")}, 0, {}},
      {{QStringLiteral("banking send"), QStringLiteral("1")}, 1, QStringLiteral("A")},
      {{QStringLiteral("banking cancel"), QStringLiteral("3")}, 3, QStringLiteral("E")},
  };
  for (const auto& job : jobs) {
    // The fixture's database and user ANA are appended to every job, e.g. {"banking batches",
    // "--db", location, "--user", "ANA"}.
    const QStringList args = job.args + QStringList{QStringLiteral("--db"), location,
                                                    QStringLiteral("--user"), QStringLiteral("ANA")};
    // Dispatches on the end of the first argument; anything not ending in "batches" or "send" goes
    // to runCancel.
    const auto run = [&args]() {
      const QString command = args.first();
      if (command.endsWith(QLatin1String("batches"))) return cli::runBatches(args);
      if (command.endsWith(QLatin1String("send"))) return cli::runSend(args);
      return cli::runCancel(args);
    };
    // Set again on every pass because reading the password removes it from the environment, as the
    // next test checks.
    qputenv("BANKING_PASSWORD", "ana-demo-2026");
    // Four hours apart: refused before anything else happens, with the exports' warning.
    db::setServerClock([now] { return now.addSecs(-4 * 3600); });
    pinServerClock();
    ::testing::internal::CaptureStderr();
    // stderr was captured just before so the clock warning can be searched for.
    const int refused = run();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(refused, cli::kRefused) << args.first().toStdString();
    EXPECT_NE(err.find("[warning] Data/hora do servidor é muito diferente do computador local."),
              std::string::npos)
        << err;
    // A batch number of 0 (the batches listing) has no row to check.
    if (job.batch) {
      EXPECT_EQ(situacao(job.batch), job.before) << args.first().toStdString();
    }
  }
  // Three hours apart is still inside the window.
  db::setServerClock([now] { return now.addSecs(-3 * 3600 + 60); });
  pinServerClock();
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // stdout is captured to find a listed payment; stderr is captured only to keep it out of the
  // test output, then dropped.
  EXPECT_EQ(cli::runBatches({QStringLiteral("banking batches"), QStringLiteral("--db"), location,
                             QStringLiteral("--user"), QStringLiteral("ANA")}),
            cli::kOk);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Pagamento"), std::string::npos);
}

// Reading the password both returns it and unsets it, so a child started afterwards and a second
// read both find nothing.
TEST_F(CliInProcessTest, PasswordFromTheEnvironmentIsNotInheritedByChildren) {
  qputenv("BANKING_PASSWORD", "ana-demo-2026");
  EXPECT_EQ(cli::passwordFromEnvironment(), std::optional<QString>(QStringLiteral("ana-demo-2026")));
  EXPECT_FALSE(qEnvironmentVariableIsSet("BANKING_PASSWORD"));
  // A program started afterwards (a print queue's lp, a shell) does not see it.
  QProcess child;
  // With no arguments /usr/bin/env prints the environment it inherited, one NAME=value per line.
  child.start(QStringLiteral("/usr/bin/env"), {});
  ASSERT_TRUE(child.waitForFinished(10000));
  const QString environment = QString::fromLocal8Bit(child.readAllStandardOutput());
  // Guards the next check: an empty output would pass it without proving anything.
  EXPECT_FALSE(environment.isEmpty());
  EXPECT_FALSE(environment.contains(QStringLiteral("BANKING_PASSWORD"))) << environment.toStdString();
  EXPECT_EQ(cli::passwordFromEnvironment(), std::nullopt);
}

// The command line as a user meets it, on a demo database folder.
class SessionCliTest : public ::testing::Test {
 protected:
  // Each test gets its own QTemporaryDir, so the demo folder "data" created by init-db --demo is
  // fresh for every test.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    data = dir.filePath(QStringLiteral("data"));
    const CliRun created =
        runBanking({QStringLiteral("init-db"), QStringLiteral("--db"), data, QStringLiteral("--demo")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
  }
  // Runs statements on one schema file of a database folder.
  static void onSchemaFile(const QString& file, const QStringList& statements) {
    // onSchemaFile opens its own QSQLITE connection on the file, outside the program; the inner
    // scope destroys the QSqlDatabase handle before removeDatabase, which Qt requires for a
    // connection that is no longer in use.
    const QString name = QStringLiteral("schema-file");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(file);
      ASSERT_TRUE(db.open());
      for (const QString& sql : statements) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  }
  // Starts from the test's own environment and points BANKING_DB at the demo folder. BANKING_USER
  // is removed first so an inherited one cannot leak in, then set only for a non-empty user;
  // BANKING_PASSWORD is always set, to an empty text when none is given.
  QProcessEnvironment environment(const QString& user, const QString& password) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), data);
    env.remove(QStringLiteral("BANKING_USER"));
    if (!user.isEmpty()) env.insert(QStringLiteral("BANKING_USER"), user);
    env.insert(QStringLiteral("BANKING_PASSWORD"), password);
    return env;
  }

  QTemporaryDir dir;
  QString data;
};

// CARLA cancelling batch 3 with her own password must fail with exit code 1, and batch 3 must
// still be listed among the sent ones afterwards.
TEST_F(SessionCliTest, RowsPlantedInASharedSessionTableCannotLendAnotherUsersRights) {
  // A second database where ANA's password is CARLA's ...
  const QString other = dir.filePath(QStringLiteral("other"));
  ASSERT_EQ(runBanking({QStringLiteral("init-db"), QStringLiteral("--db"), other, QStringLiteral("--demo")})
                .exitCode,
            0);
  // ANA gets CARLA's hash, so in this second database CARLA's password would sign in as ANA.
  onSchemaFile(other + QStringLiteral("/zelqa.db"),
               {QStringLiteral("UPDATE ALL_USERS SET PASSWORD_HASH = (SELECT PASSWORD_HASH FROM ALL_USERS "
                               "WHERE USERNAME = 'CARLA') WHERE USERNAME = 'ANA'")});
  // ... and rows planted in a permanent session table of the real one that name ANA and that database.
  onSchemaFile(data + QStringLiteral("/zelqa.db"),
               {QStringLiteral("CREATE TABLE ZELQA_SESSION (NAME VARCHAR(100), C_VALUE VARCHAR(4000), "
                               "N_VALUE NUMERIC)"),
                QStringLiteral("INSERT INTO ZELQA_SESSION VALUES ('*BDE*USER NAME', 'ANA', 0), "
                               "('*BDE*SERVER NAME', '%1', 0)")
                    .arg(other)});
  // CARLA uses her own password on the real database.
  const CliRun cancel = runBanking({QStringLiteral("cancel"), QStringLiteral("3")},
                                   environment(QStringLiteral("CARLA"), QStringLiteral("carla-demo-2026")));
  EXPECT_EQ(cancel.exitCode, 1) << cancel.err.toStdString();
  // Listed as CARLA with an empty password.
  const CliRun sent = runBanking({QStringLiteral("batches"), QStringLiteral("--sent"),
                                  QStringLiteral("--format"), QStringLiteral("csv")},
                                 environment(QStringLiteral("CARLA"), QString()));
  ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  // "\n3," matches a CSV line that begins with batch 3, following an earlier line.
  EXPECT_TRUE(sent.out.contains(QStringLiteral("\n3,"))) << sent.out.toStdString();
}

// With no BANKING_USER the login name in USER is tried, upper-cased in the message; an empty USER
// counts as no user; a name given with --user in lower case is accepted.
TEST_F(SessionCliTest, AnUnknownUserIsToldWhichDemoUsersExistAndHowToNameOne) {
  QProcessEnvironment env = environment(QString(), QString());
  env.insert(QStringLiteral("USER"), QStringLiteral("fresh-login"));
  const CliRun info = runBanking({QStringLiteral("info")}, env);
  EXPECT_EQ(info.exitCode, 1);
  EXPECT_EQ(
      info.err.trimmed(),
      QStringLiteral("[error] Usuário FRESH-LOGIN não cadastrado no banco de dados. Informe o usuário com "
                     "--user USUÁRIO ou na variável BANKING_USER (usuários de demonstração deste banco: "
                     "ANA, BRUNO, CARLA)."));
  // USER is emptied, not removed.
  env.insert(QStringLiteral("USER"), QString());
  EXPECT_TRUE(
      runBanking({QStringLiteral("info")}, env)
          .err.startsWith(QStringLiteral("[error] Nenhum usuário informado. Informe o usuário com --user")));
  const CliRun named =
      runBanking({QStringLiteral("info"), QStringLiteral("--user"), QStringLiteral("bruno")}, env);
  EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
  EXPECT_TRUE(named.out.contains(QStringLiteral("session parameters taken over"))) << named.out.toStdString();
}

}  // namespace
}  // namespace banking

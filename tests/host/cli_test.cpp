/*
 * Tests the program's entry points by running it as a separate process through runBanking. The
 * runs cover init-db creating a demo database and refusing to create it again, and info reporting
 * the session taken from environment variables and options. They also cover the exit codes of
 * refused calls: every error goes to stderr with an [error] prefix, usage errors exit 2 and
 * runtime failures exit 1.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/cli_run.h"

namespace banking {
namespace {

using testing::CliRun;

// Defaults to the caller's environment; tests pass a changed copy to point the program at the
// temporary database.
CliRun banking(const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  return testing::runBanking(args, env);
}

TEST(Cli, CreatesTheDemoDatabaseLoadsTheModuleAndReportsWithExitCodes) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("data"));

  CliRun created = banking({QStringLiteral("init-db"), QStringLiteral("--db"), db, QStringLiteral("--demo")});
  ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
  EXPECT_TRUE(created.out.contains(QStringLiteral("ANA / ana-demo-2026")));

  // A second init-db on the same folder, even without --demo, is refused with exit 1.
  CliRun again = banking({QStringLiteral("init-db"), QStringLiteral("--db"), db});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.startsWith(QStringLiteral("[error] "))) << again.err.toStdString();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // BANKING_DB and BANKING_USER stand in for --db and --user, and the user name is shown
  // upper-cased.
  env.insert(QStringLiteral("BANKING_DB"), db);
  env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("bruno"));
  CliRun info = banking({QStringLiteral("info"), QStringLiteral("--company"), QStringLiteral("2"),
                         QStringLiteral("--language"), QStringLiteral("3")},
                        env);
  ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
  EXPECT_TRUE(info.out.contains(QStringLiteral("session parameters taken over"))) << info.out.toStdString();
  EXPECT_TRUE(info.out.contains(QStringLiteral("User:        BRUNO")));
  EXPECT_TRUE(info.out.contains(QStringLiteral("Company:     2 - Transportes Vale do Ipê S.A.")));
  EXPECT_TRUE(info.out.contains(QStringLiteral("Language:    3 (English)")));
  EXPECT_TRUE(info.out.contains(QStringLiteral("Server time: ")));

  const struct {
    QStringList args;
    int exitCode;
  } refusals[] = {
      {{QStringLiteral("info"), QStringLiteral("--db"), dir.filePath(QStringLiteral("missing"))}, 1},
      {{QStringLiteral("info"), QStringLiteral("--user"), QStringLiteral("nobody")}, 1},
      {{QStringLiteral("info"), QStringLiteral("--company"), QStringLiteral("x")}, 1},
      {{QStringLiteral("info"), QStringLiteral("--no-such-option")}, 2},
      {{QStringLiteral("info"), QStringLiteral("extra")}, 2},
      {{QStringLiteral("frobnicate")}, 2},
      {{}, 2},
  };
  for (const auto& r : refusals) {
    CliRun run = banking(r.args, env);
    EXPECT_EQ(run.exitCode, r.exitCode) << r.args.join(QLatin1Char(' ')).toStdString() << "\n"
                                        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[error] "))) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace banking

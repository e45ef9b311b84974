#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/db/open_location.h"
#include "support/server_databases.h"

namespace banking::testing {

// A fresh demo database for each test, and the command-line host run on it as the demo user, in the test's
// own folder (relative output paths land there). The database is a folder there, or a database of the test's
// own on the server named by BANKING_TEST_SERVER (its demo folders then in the same place as a folder's).
class DemoCliTest : public ::testing::Test {
 protected:
  struct CliResult {
    int exitCode;  // -1 when the process did not end normally
    QString out;
    QString err;
  };

  void SetUp() override {
    const QString files = dir.filePath(QStringLiteral("data"));
    QStringList init{QStringLiteral("init-db"), QStringLiteral("--demo")};
    if (testing::testServer().isEmpty()) {
      db = files;
    } else {
      db = testing::createServerDatabase();
      init << QStringLiteral("--force") << QStringLiteral("--files") << files;
    }
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("ana"));
    const CliResult created = banking(init);
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
  }
  void TearDown() override {
    if (!testing::testServer().isEmpty() && !db.isEmpty()) testing::dropServerDatabase(db);
  }

  CliResult banking(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(BANKING_BIN_DIR "/banking"), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }

  // The first column of a statement, read straight from the database.
  QStringList column(const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    QStringList out;
    {
      QSqlDatabase conn = db::openLocation(name, db, false);
      QSqlQuery q(conn);
      q.exec(sql);
      while (q.next()) out << q.value(0).toString();
      conn.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
  }

  QTemporaryDir dir;
  QString db;
  QProcessEnvironment env;
};

}  // namespace banking::testing

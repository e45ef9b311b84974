#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/db/embedded_store.h"

namespace banking::testing {

// A fresh demo database folder for each test, and the command-line host run on it as the demo user, in the
// test's own folder (relative output paths land there).
class DemoCliTest : public ::testing::Test {
 protected:
  struct CliResult {
    int exitCode;  // -1 when the process did not end normally
    QString out;
    QString err;
  };

  void SetUp() override {
    db = dir.filePath(QStringLiteral("data"));
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANKING_DB"), db);
    env.insert(QStringLiteral("BANKING_USER"), QStringLiteral("ana"));
    ASSERT_EQ(banking({QStringLiteral("init-db"), QStringLiteral("--demo")}).exitCode, 0);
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

  // The first column of a statement, read straight from the folder's database.
  QStringList column(const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    QStringList out;
    {
      QSqlDatabase conn = db::openEmbedded(name, db, false);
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

#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "platform/ui/scripted_ui.h"

namespace banking::testing {

// A host database of its own with the whole schema (and, on request, the demo data), the host's own
// connection to it, a scripted user interface, and the module's shared objects started afresh.
class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Seeds the demo data (cheap password hashes).
  void seedDemo();
  // Writes the session rows like the host and hands the connection to the module with DBSync.
  void sync(const QString& user = QStringLiteral("ANA"), const QString& company = QStringLiteral("1"),
            const QString& language = QStringLiteral("1"));
  // Runs a statement on the host's connection; fails the test on error.
  void exec(const QString& sql, const QVariantList& values = {});
  QVariant scalar(const QString& sql, const QVariantList& values = {});
  // Whether the tests run on the PostgreSQL server named by BANKING_TEST_SERVER (a database of its own per
  // test) rather than on an embedded in-memory database.
  static bool onServer();
  // On the server, pins its sysdate() to the replaced clock of db::setServerClock (sync() does it too).
  void pinServerClock();

  QString location;
  QSqlDatabase db;
  ui::ScriptedUi ui;

 private:
  QString connectionName_;
};

}  // namespace banking::testing

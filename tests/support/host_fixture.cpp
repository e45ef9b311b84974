#include "support/host_fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "frame/exports.h"
#include "frame/library.h"
#include "host/db/host_database.h"
#include "platform/db/embedded_store.h"
#include "platform/db/open_location.h"
#include "platform/db/server_store.h"
#include "platform/db/sql_functions.h"
#include "support/server_databases.h"

namespace banking::testing {

void HostFixture::SetUp() {
  const QString id = QUuid::createUuid().toString(QUuid::Id128);
  connectionName_ = QStringLiteral("host-") + id;
  if (onServer()) {
    location = createServerDatabase();
    db = db::openLocation(connectionName_, location, false);
    // The tests' rows stand alone (an item without its batch, a payable without its supplier), as the
    // embedded engine does not enforce foreign keys: the host's session here does not either.
    exec(QStringLiteral("SET session_replication_role = replica"));
  } else {
    location = QStringLiteral("memory:") + id;
    db = db::openEmbedded(connectionName_, location, true);
    host::HostDatabase::createSchema(db);
  }
  frame::shutDown();
  frame::startUp();
  frame::setModuleUi(&ui);
}

void HostFixture::TearDown() {
  frame::shutDown();
  frame::setLocalClock(nullptr);
  db::setServerClock(nullptr);
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
  if (onServer()) dropServerDatabase(location);
}

bool HostFixture::onServer() {
  return !testServer().isEmpty();
}

void HostFixture::pinServerClock() {
  // The server's sysdate() is its own clock; a test that replaced the embedded engine's pins it the same way:
  // for this session, and as the test database's default for the sessions opened afterwards (the command
  // line's own connections), as the embedded engine's replaced clock holds for every connection.
  if (!onServer() || !db::serverClockReplaced()) return;
  const QString stamp = db::serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  exec(QStringLiteral("SELECT set_config('banking.clock', ?, false)"), {stamp});
  const auto address = db::parseServerLocation(location);
  ASSERT_TRUE(address.has_value());
  exec(QStringLiteral("ALTER DATABASE \"%1\" SET banking.clock = '%2'").arg(address->database, stamp));
}

void HostFixture::seedDemo() {
  host::HostDatabase::seedDemo(db, 50);
}

void HostFixture::sync(const QString& user, const QString& company, const QString& language) {
  host::writeSessionRows(db, {{QStringLiteral("SERVER NAME"), location},
                              {QStringLiteral("USER NAME"), user},
                              {QStringLiteral("DEFAULT COMPANY"), company},
                              {QStringLiteral("LANGUAGE"), language}});
  bool ok = false;
  const int code = company.toInt(&ok);
  exec(QStringLiteral("SELECT set_empresa(?) FROM DUAL"), {ok ? code : 1});
  pinServerClock();
  DBSync(&ui, &db, nullptr);
}

void HostFixture::exec(const QString& sql, const QVariantList& values) {
  QSqlQuery q(db);
  // Without values the statement runs as it stands: a server prepares no SET or DDL statement.
  if (values.isEmpty()) {
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return;
  }
  ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  for (const QVariant& v : values) q.addBindValue(v);
  ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

QVariant HostFixture::scalar(const QString& sql, const QVariantList& values) {
  QSqlQuery q(db);
  q.prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec() || !q.next()) {
    ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return {};
  }
  return q.value(0);
}

}  // namespace banking::testing

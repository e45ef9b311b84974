#include "support/server_databases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "host/db/host_database.h"
#include "platform/db/server_store.h"
#include "platform/error.h"

namespace banking::testing {

namespace {

db::ServerAddress serverAddress() {
  QString why;
  const auto address = db::parseServerLocation(testServer(), &why);
  if (!address) throw Error(QStringLiteral("BANKING_TEST_SERVER: ") + why);
  return *address;
}

QString uriOf(const db::ServerAddress& address, const QString& database) {
  QString uri = address.location();
  uri.truncate(uri.lastIndexOf(QLatin1Char('/')) + 1);
  uri.insert(QStringLiteral("postgresql://").size(),
             address.user.isEmpty() ? QString() : address.user + u'@');
  return uri + database;
}

// Runs statements on the server's own database (the one the URI names) as the URI's user.
void onServer(const QStringList& statements) {
  static int counter = 0;
  const QString name = QStringLiteral("test-admin-%1").arg(counter++);
  {
    QSqlDatabase db = db::openServer(name, serverAddress());
    for (const QString& statement : statements) {
      QSqlQuery q(db);
      if (!q.exec(statement)) throw DbError(statement + QStringLiteral(": ") + q.lastError().text());
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// The template's name follows the schema files, so that a changed schema gets a template of its own.
QString templateName() {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& folder : {QStringLiteral(":/host/db/schema"), QStringLiteral(":/host/db/server")})
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
      QFile f(folder + u'/' + file);
      if (f.open(QIODevice::ReadOnly)) hash.addData(f.readAll());
    }
  return QStringLiteral("banking_template_") + QString::fromLatin1(hash.result().toHex().left(12));
}

// Makes the template once for every test process on the server: the first one builds it under an advisory
// lock, the others wait for it.
QString ensureTemplate() {
  static QString made;
  if (!made.isEmpty()) return made;
  const QString name = templateName();
  const QString admin = QStringLiteral("test-template");
  {
    QSqlDatabase db = db::openServer(admin, serverAddress());
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT pg_advisory_lock(7243001)"))) throw DbError(q.lastError().text());
    q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    q.addBindValue(name);
    if (!q.exec()) throw DbError(q.lastError().text());
    if (!q.next()) {
      const QString building = name + QStringLiteral("_building");
      QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + building);
      if (!q.exec(QStringLiteral("CREATE DATABASE ") + building)) throw DbError(q.lastError().text());
      const QString builder = QStringLiteral("test-template-build");
      {
        db::ServerAddress address = serverAddress();
        address.database = building;
        QSqlDatabase target = db::openServer(builder, address);
        host::HostDatabase::createSchema(target);
        // The demo users' roles belong to the whole server: made here, once, so that tests running at the
        // same time never create them side by side.
        for (const host::DemoUser& user : host::HostDatabase::demoUsers())
          host::HostDatabase::addServerRole(target, user.name, user.password);
        target.close();
      }
      QSqlDatabase::removeDatabase(builder);
      if (!q.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name)))
        throw DbError(q.lastError().text());
    }
    q.exec(QStringLiteral("SELECT pg_advisory_unlock(7243001)"));
    q = QSqlQuery();
    db.close();
  }
  QSqlDatabase::removeDatabase(admin);
  made = name;
  return made;
}

}  // namespace

QString testServer() {
  return qEnvironmentVariable("BANKING_TEST_SERVER");
}

QString createServerDatabase() {
  const QString source = ensureTemplate();
  const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
  onServer({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, source)});
  return uriOf(serverAddress(), name);
}

void dropServerDatabase(const QString& uri) {
  const auto address = db::parseServerLocation(uri);
  if (!address) return;
  onServer({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(address->database)});
}

}  // namespace banking::testing

/*
 * Runs the "init-db" command, which creates the host database in an embedded folder or on a
 * server. An existing database stops the run unless --force is set. With --force, an embedded
 * database's files are deleted before the connection opens, while a server's schemas are dropped
 * through the open connection. It then creates the schema and, with --demo, seeds demo data,
 * places the demo payment folders and prints the demo users.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <iostream>

#include "host/cli/cli.h"
#include "host/db/host_database.h"
#include "host/db/payment_folders.h"
#include "platform/db/embedded_store.h"
#include "platform/db/open_location.h"
#include "platform/db/server_store.h"
#include "platform/error.h"

namespace banking::cli {

namespace {

// Removes the files of an embedded database so that it can be created again.
void removeEmbedded(const QString& location) {
  // Covers "main" plus every embedded schema as lowercase ".db" files, so schema ABC maps to
  // location/abc.db; missing files are skipped and a failed removal stops the run.
  for (const QString& schema : QStringList{QStringLiteral("main")} + db::embeddedSchemas()) {
    const QString file = QDir(location).filePath(schema.toLower() + QStringLiteral(".db"));
    if (QFile::exists(file) && !QFile::remove(file))
      throw Error(QStringLiteral("Não foi possível remover %1.").arg(file));
  }
}

// Presence of the first embedded schema's namespace is what counts as an existing database on the
// server.
bool serverHoldsDatabase(QSqlDatabase& db) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"));
  q.addBindValue(db::embeddedSchemas().first().toLower());
  if (!q.exec()) throw DbError(q.lastError().text());
  return q.next();
}

// Drops the host's schemas and public objects on the server; the roles stay (they belong to the server).
void dropServerDatabase(QSqlDatabase& db) {
  QStringList statements;
  for (const QString& schema : db::embeddedSchemas())
    statements << QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema.toLower());
  statements << QStringLiteral("DROP TABLE IF EXISTS public.dual");
  if (!db.transaction()) throw DbError(db.lastError().text());
  for (const QString& statement : statements) {
    QSqlQuery q(db);
    if (!q.exec(statement)) {
      const QString message = q.lastError().text();
      db.rollback();
      throw DbError(message);
    }
  }
  if (!db.commit()) throw DbError(db.lastError().text());
}

}  // namespace

// banking init-db [--db DIR|URI] [--demo] [--force] [--files DIR]: creates the host database in the folder
// or on the server.
int runInitDb(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOption(
      {QStringLiteral("db"), QStringLiteral("Database folder or server URI."), QStringLiteral("DIR|URI")});
  parser.addOption({QStringLiteral("demo"), QStringLiteral("Seed the demo data.")});
  parser.addOption(
      {QStringLiteral("force"), QStringLiteral("Replace a database that already exists in the folder.")});
  parser.addOption(
      {QStringLiteral("files"),
       QStringLiteral("With a server, the folder of the demo accounts' remessa and return folders "
                      "(default ./banking-files)."),
       QStringLiteral("DIR")});
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty())
    throw UsageError(QStringLiteral("init-db takes no arguments."));

  host::HostOptions options;
  options.database = parser.value(QStringLiteral("db"));
  const QString location = db::normalizedLocation(options.resolvedDatabase());
  checkLocation(location);
  const bool server = db::isServerLocation(location);
  const bool force = parser.isSet(QStringLiteral("force"));
  const QString exists =
      QStringLiteral("Já existe um banco de dados em %1 (use --force para recriá-lo).").arg(location);
  // The embedded check needs no connection and runs before opening. The server check below needs
  // the open connection.
  if (!server && host::HostDatabase::exists(location)) {
    if (!force) throw Error(exists);
    removeEmbedded(location);
  }
  // The block scope destroys the QSqlDatabase handle before removeDatabase, which Qt expects to
  // find no connection still in use.
  const QString connection = QStringLiteral("init-db");
  {
    QSqlDatabase db = db::openLocation(connection, location, true);
    if (server && serverHoldsDatabase(db)) {
      if (!force) throw Error(exists);
      dropServerDatabase(db);
    }
    host::HostDatabase::createSchema(db);
    std::cout << "Database created in " << location.toStdString() << '\n';
    if (parser.isSet(QStringLiteral("demo"))) {
      // A server's demo folders default to ./banking-files made absolute, unless --files names
      // another folder. An embedded database keeps them in its own folder.
      const auto users = host::HostDatabase::seedDemo(db);
      // The files of a server's database stay on the workstation.
      const QString files =
          server ? QDir(parser.isSet(QStringLiteral("files")) ? parser.value(QStringLiteral("files"))
                                                              : QStringLiteral("banking-files"))
                       .absolutePath()
                 : location;
      std::cout << "Remessa files of the demo accounts go to "
                << host::placeDemoPaymentFolders(db, files).toStdString() << '\n';
      std::cout << "Demo data seeded. Demo users (user / password):\n";
      for (const auto& u : users)
        std::cout << "  " << u.name.toStdString() << " / " << u.password.toStdString() << "  ("
                  << u.description.toStdString() << ")\n";
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return kOk;
}

}  // namespace banking::cli

/*
 * Opens the embedded database as one SQLite connection to main's file, with every schema file
 * attached under its lower-cased schema name, and maps an open connection back to its location.
 * fileFor turns a location and a file name into a path or a shared-cache memory URI; checkFolder,
 * openEmbedded and embeddedLocation all rely on that format. On any failure after addDatabase, the
 * named connection is removed before DbError is raised, so no half-open connection stays
 * registered.
 */
#include "platform/db/embedded_store.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/sql_functions.h"
#include "platform/error.h"

namespace banking::db {

namespace {

const QString kMemoryPrefix = QStringLiteral("memory:");
const QString kMemoryFilePrefix = QStringLiteral("file:");
// Matches what fileFor produces for the "main" file, which embeddedLocation strips off to recover
// NAME.
const QString kMemoryFileSuffix = QStringLiteral("_main?mode=memory&cache=shared");

// "memory:t1" with "zelqa_fin" gives "file:t1_zelqa_fin?mode=memory&cache=shared"; the folder
// "/data/bk" with "main" gives "/data/bk/main.db".
QString fileFor(const QString& location, const QString& file) {
  if (isMemoryLocation(location)) {
    const QString name = location.mid(kMemoryPrefix.size());
    return kMemoryFilePrefix + name + QLatin1Char('_') + file + QStringLiteral("?mode=memory&cache=shared");
  }
  return QDir(location).filePath(file + QStringLiteral(".db"));
}

// With create, a missing folder is made and the files are left for SQLite to create when opening
// and attaching; without it, main and every schema file must already exist and be readable.
void checkFolder(const QString& location, bool create) {
  QFileInfo folder(location);
  if (create) {
    if (!folder.exists() && !QDir().mkpath(location))
      throw DbError(QStringLiteral("Não foi possível criar a pasta do banco de dados %1.").arg(location));
  } else {
    if (!folder.exists() || !folder.isDir())
      throw DbError(QStringLiteral("A pasta do banco de dados %1 não existe. Crie-a com \"banking init-db\".")
                        .arg(location));
    const QStringList needed = QStringList{QStringLiteral("main")} + embeddedSchemas();
    for (const QString& schema : needed) {
      QFileInfo file(fileFor(location, schema.toLower()));
      if (!file.exists())
        throw DbError(QStringLiteral("A pasta %1 não contém um banco de dados completo (falta %2).")
                          .arg(location, file.fileName()));
      if (!file.isReadable())
        throw DbError(QStringLiteral("Sem permissão de leitura em %1.").arg(file.filePath()));
    }
  }
  // Checked in both branches, after the folder is known to exist.
  if (!folder.isReadable() && folder.exists())
    throw DbError(QStringLiteral("Sem permissão de leitura na pasta %1.").arg(location));
}

}  // namespace

const QStringList& embeddedSchemas() {
  static const QStringList schemas{QStringLiteral("ZELQA"),      QStringLiteral("ZELQA_FIN"),
                                   QStringLiteral("ZELQA_FIS"),  QStringLiteral("ZELQA_MAT"),
                                   QStringLiteral("ZELQA_RH"),   QStringLiteral("ZELQA_GER"),
                                   QStringLiteral("ZELQA_COOP"), QStringLiteral("ZELQA_VEN")};
  return schemas;
}

bool isMemoryLocation(const QString& location) {
  return location.startsWith(kMemoryPrefix);
}

QSqlDatabase openEmbedded(const QString& connectionName, const QString& location, bool create) {
  if (location.trimmed().isEmpty())
    throw DbError(QStringLiteral("Nenhuma pasta de banco de dados foi indicada."));
  const bool memory = isMemoryLocation(location);
  if (!memory) checkFolder(location, create);

  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
  db.setDatabaseName(fileFor(location, QStringLiteral("main")));
  // Without the URI flag, SQLite would take the "file:...?mode=memory" name as a plain file name.
  if (memory) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
  if (!db.open()) {
    const QString message = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(QStringLiteral("Não foi possível abrir o banco de dados em %1: %2").arg(location, message));
  }
  // Every statement object is gone before the connection may have to be removed below.
  const QString failure = [&db, &location]() -> QString {
    QSqlQuery q(db);
    // Rollback journal, never WAL: a transaction across attached files is atomic only then.
    q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    for (const QString& schema : embeddedSchemas()) {
      QSqlQuery attach(db);
      // The schema name cannot be a bound parameter, so it is formatted from the fixed list; the
      // file path is bound.
      attach.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema.toLower()));
      // Lower-case file names match fileFor's and checkFolder's, and the lower-case alias is what
      // tableColumns passes as the schema.
      attach.addBindValue(fileFor(location, schema.toLower()));
      if (!attach.exec())
        return QStringLiteral("Não foi possível abrir o esquema %1: %2")
            .arg(schema, attach.lastError().text());
    }
    return QString();
  }();
  if (!failure.isEmpty()) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(failure);
  }
  // Registered only once every schema is attached.
  registerSqlFunctions(db);
  return db;
}

QString embeddedLocation(const QSqlDatabase& db) {
  if (db.driverName() != QLatin1String("QSQLITE")) return QString();
  const QString file = db.databaseName();
  // "file:t1_main?mode=memory&cache=shared" gives back "memory:t1".
  if (file.startsWith(kMemoryFilePrefix) && file.endsWith(kMemoryFileSuffix))
    return kMemoryPrefix + file.mid(kMemoryFilePrefix.size(),
                                    file.size() - kMemoryFilePrefix.size() - kMemoryFileSuffix.size());
  // For a folder database, the absolute folder holding main.db.
  return QFileInfo(file).absolutePath();
}

sqlite3* embeddedHandle(const QSqlDatabase& db) {
  const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
  // The type-name check makes sure the variant really holds a sqlite3 pointer before the cast
  // below reads it.
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
    throw DbError(QStringLiteral("A conexão não é do banco embutido."));
  return *static_cast<sqlite3* const*>(v.data());
}

}  // namespace banking::db

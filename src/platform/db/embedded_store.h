#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace banking::db {

// The embedded backend keeps one SQLite file per schema in one database folder ("main.db" holds DUAL and
// the unqualified objects); each schema file is attached under the schema's name, so that qualified names
// such as ZELQA_FIN.BANCO resolve unchanged. A location "memory:NAME" keeps every file in shared-cache
// memory instead (tests): every connection that opens the same NAME sees the same data.
const QStringList& embeddedSchemas();

bool isMemoryLocation(const QString& location);

// Opens the embedded database at `location` as the Qt connection `connectionName` and registers the SQL
// function pack on it. With `create` false the folder and its files must already exist; a missing or
// unreadable folder raises DbError with a message that names it.
QSqlDatabase openEmbedded(const QString& connectionName, const QString& location, bool create);

// The location (folder or memory:NAME) that an open embedded connection was opened at; empty for a
// connection of another engine.
QString embeddedLocation(const QSqlDatabase& db);

// The engine's handle of an embedded connection; raises DbError for a connection of another engine.
sqlite3* embeddedHandle(const QSqlDatabase& db);

}  // namespace banking::db

#pragma once

#include <QSqlDatabase>
#include <QString>

namespace banking::db {

// Opens the database at `location` as the Qt connection `connectionName`, on the engine the location names:
// a server URI (postgresql://...) as the URI's user with the client library's password sources, anything
// else as the embedded database folder (created when `create` is set) or memory:NAME. Raises DbError when
// it cannot be opened.
QSqlDatabase openLocation(const QString& connectionName, const QString& location, bool create);

// The location as the hosts keep it: a folder made absolute, a server URI or memory:NAME as given.
QString normalizedLocation(const QString& location);

}  // namespace banking::db

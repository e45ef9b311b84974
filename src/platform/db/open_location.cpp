/*
 * Sends a location to the embedded or the server opener; unlike Database::connect, it runs no
 * password check or after-connect steps. normalizedLocation gives the form hosts keep.
 */
#include "platform/db/open_location.h"

#include <QDir>

#include "platform/db/embedded_store.h"
#include "platform/db/server_store.h"
#include "platform/error.h"

namespace banking::db {

QSqlDatabase openLocation(const QString& connectionName, const QString& location, bool create) {
  if (!isServerLocation(location)) return openEmbedded(connectionName, location, create);
  QString why;
  const std::optional<ServerAddress> address = parseServerLocation(location, &why);
  if (!address) throw DbError(why);
  return openServer(connectionName, *address);
}

QString normalizedLocation(const QString& location) {
  if (isServerLocation(location) || isMemoryLocation(location)) return location;
  // A relative folder is resolved against the current directory.
  return QDir(location).absolutePath();
}

}  // namespace banking::db

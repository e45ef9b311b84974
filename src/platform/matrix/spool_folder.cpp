/*
 * Builds the spool path under the generic cache location, creates it with its parents and narrows
 * it to owner-only access.
 */
#include "platform/matrix/spool_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/error.h"

namespace banking::matrix {

QString pastaSpool() {
  const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        QStringLiteral("/banking/spool");
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(pasta)) throw Error(QStringLiteral("A pasta %1 não pôde ser criada.").arg(pasta));
  QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return pasta;
}

}  // namespace banking::matrix

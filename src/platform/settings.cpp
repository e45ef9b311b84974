/*
 * Reads one setting from the environment first, else from an INI file, empty when neither holds
 * it.
 */
#include "platform/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace banking {

QString setting(const QString& key) {
  const QByteArray env = "BANKING_" + key.toUpper().toLatin1();
  // A variable that is set but empty still wins; the file is not read.
  if (qEnvironmentVariableIsSet(env.constData())) return qEnvironmentVariable(env.constData());
  QString file = qEnvironmentVariable("BANKING_CONFIG");
  if (file.isEmpty())
    file = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .filePath(QStringLiteral("banking/banking.conf"));
  QSettings ini(file, QSettings::IniFormat);
  return ini.value(QStringLiteral("banking/") + key.toLower()).toString();
}

}  // namespace banking

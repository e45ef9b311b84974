/*
 * Resolves each session setting from three sources in order: the explicit option, then an
 * environment variable, then a default. Empty text at either level counts as not given. Company
 * and language are trimmed and parsed as whole numbers.
 */
#include "host/common/host_options.h"

#include <QDir>

#include "platform/error.h"

namespace banking::host {

namespace {

QString pick(const QString& option, const char* variable, const QString& fallback) {
  if (!option.isEmpty()) return option;
  const QString env = qEnvironmentVariable(variable);
  return env.isEmpty() ? fallback : env;
}

int number(const QString& text, const QString& what) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  // Example: " 2 " gives 2, while "abc" raises an Error naming the setting and quoting the text.
  if (!ok) throw Error(QStringLiteral("%1 inválido: \"%2\" (informe um número).").arg(what, text));
  return value;
}

}  // namespace

QString HostOptions::resolvedDatabase() const {
  return pick(database, "BANKING_DB", QDir::current().filePath(QStringLiteral("banking-data")));
}

QString HostOptions::resolvedUser() const {
  // The name is upper-cased whichever source it came from.
  return pick(user, "BANKING_USER", qEnvironmentVariable("USER")).toUpper();
}

int HostOptions::resolvedCompany() const {
  return number(pick(company, "BANKING_COMPANY", QStringLiteral("1")), QStringLiteral("Código de empresa"));
}

int HostOptions::resolvedLanguage() const {
  return number(pick(language, "BANKING_LANGUAGE", QStringLiteral("1")), QStringLiteral("Idioma"));
}

}  // namespace banking::host

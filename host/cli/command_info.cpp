/*
 * Runs the "info" command, which opens a session, loads the module and prints what the session
 * holds. It shows the module path, whether session parameters were taken over, the database, the
 * user, the company and its name, the language and the server time.
 */
#include <QDateTime>
#include <QSqlQuery>
#include <iostream>

#include "host/cli/cli.h"
#include "host/common/module_host.h"
#include "platform/db/database.h"
#include "platform/ui/console_ui.h"

namespace banking::cli {

namespace {

// 2 gives Español, 3 gives English, and every other value gives Português.
QString languageName(int language) {
  switch (language) {
    case 2:
      return QStringLiteral("Español");
    case 3:
      return QStringLiteral("English");
    default:
      return QStringLiteral("Português");
  }
}

// Returns an empty string when the query fails or yields no row, so callers see failure as an
// empty value.
QString scalar(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
}

}  // namespace

// banking info: loads the module like the ERP does and prints the session it was handed.
int runInfo(const QStringList& arguments) {
  QCommandLineParser parser;
  addHostOptions(parser);
  parse(parser, arguments);
  if (!parser.positionalArguments().isEmpty()) throw UsageError(QStringLiteral("info takes no arguments."));

  ui::ConsoleUi console;
  host::ModuleHost host;
  host.openSession(hostOptions(parser));
  host.loadModule(&console);

  const QString company = scalar(host.database(), QStringLiteral("SELECT get_empresa() FROM DUAL"));
  QSqlQuery name(host.database());
  // The company code comes from the session's get_empresa(); an unregistered code prints "(sem
  // cadastro)".
  name.prepare(QStringLiteral("SELECT RAZAO_SOCIAL FROM zelqa_fis.EMPRESA WHERE CODIGO_EMPRESA = ?"));
  name.addBindValue(company);
  const QString companyName =
      name.exec() && name.next() ? name.value(0).toString() : QStringLiteral("(sem cadastro)");
  // Counts '*BDE*' rows left in the session table. Only a count of exactly "0" reports the
  // parameters as taken over, so a failed query reports "NOT taken over".
  const QString pending =
      scalar(host.database(), QStringLiteral("SELECT COUNT(*) FROM ") +
                                  db::temporaryTable(host.database(), QStringLiteral("ZELQA_SESSION")) +
                                  QStringLiteral(" WHERE SUBSTR(NAME, 1, 5) = '*BDE*'"));
  const QString serverTime = scalar(host.database(), QStringLiteral("SELECT sysdate() FROM DUAL"));

  std::cout << "Module:      " << host.modulePath().toStdString() << " (DBSync done, "
            << (pending == QLatin1String("0") ? "session parameters taken over"
                                              : "session parameters NOT taken over")
            << ")\n"
            << "Database:    " << host.location().toStdString() << '\n'
            << "User:        " << host.user().toStdString() << '\n'
            << "Company:     " << company.toStdString() << " - " << companyName.toStdString() << '\n'
            << "Language:    " << host.language() << " (" << languageName(host.language()).toStdString()
            << ")\n"
            << "Server time: "
            << QDateTime::fromString(serverTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                   .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                   .toStdString()
            << '\n';
  return kOk;
}

}  // namespace banking::cli

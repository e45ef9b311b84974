/*
 * Holds the parts that the command-line commands share: registering the database, user, company
 * and language options, turning a parsed command line into host options, and opening a screen
 * session. The command's parser must get addHostOptions before parse, or hostOptions reads empty
 * values. hostOptions checks the resolved database location, so a malformed server URI becomes a
 * UsageError before anything connects. openScreenSession opens the session, then loads the module
 * with the given UI, and returns the server-clock guard's answer.
 */
#include "host/cli/cli.h"

#include "frame/screen_display.h"
#include "host/common/module_host.h"
#include "platform/db/server_store.h"

namespace banking::cli {

void addHostOptions(QCommandLineParser& parser) {
  // Only the texts are set here; the values are read back by name in hostOptions, so renaming an
  // option means changing both places.
  parser.addOption({QStringLiteral("db"),
                    QStringLiteral("Database folder or server URI postgresql://[user@]host[:port]/dbname "
                                   "(default $BANKING_DB or ./banking-data)."),
                    QStringLiteral("DIR|URI")});
  parser.addOption({QStringLiteral("user"),
                    QStringLiteral("Database user (default $BANKING_USER or the login name)."),
                    QStringLiteral("USER")});
  parser.addOption({QStringLiteral("company"),
                    QStringLiteral("Company code (default $BANKING_COMPANY or 1)."), QStringLiteral("CODE")});
  parser.addOption({QStringLiteral("language"),
                    QStringLiteral("1 Portuguese, 2 Spanish, 3 English (default $BANKING_LANGUAGE or 1)."),
                    QStringLiteral("N")});
}

host::HostOptions hostOptions(const QCommandLineParser& parser) {
  // The values go in the order db, user, company, language; an option not given passes an empty
  // string.
  host::HostOptions options{parser.value(QStringLiteral("db")), parser.value(QStringLiteral("user")),
                            parser.value(QStringLiteral("company")),
                            parser.value(QStringLiteral("language"))};
  checkLocation(options.resolvedDatabase());
  return options;
}

void checkLocation(const QString& location) {
  QString why;
  // A folder location passes unchecked; only a location isServerLocation recognises is parsed, and
  // the parser's reason becomes the UsageError's message.
  if (db::isServerLocation(location) && !db::parseServerLocation(location, &why)) throw UsageError(why);
}

void parse(QCommandLineParser& parser, const QStringList& arguments) {
  // parse only parses: --help and --version are not acted on here, and an unknown option raises
  // UsageError.
  if (!parser.parse(arguments)) throw UsageError(parser.errorText());
}

bool openScreenSession(host::ModuleHost& host, const QCommandLineParser& parser, ui::Ui& ui) {
  // The session must be open before the module loads; errors from either step reach the caller,
  // and the clock check runs only after both.
  host.openSession(hostOptions(parser));
  host.loadModule(&ui);
  return frame::Relogio_Confere();
}

}  // namespace banking::cli

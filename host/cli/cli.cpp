#include "host/cli/cli.h"

#include "frame/screen_display.h"
#include "host/common/module_host.h"

namespace banking::cli {

void addHostOptions(QCommandLineParser& parser) {
  parser.addOption({QStringLiteral("db"),
                    QStringLiteral("Database folder (default $BANKING_DB or ./banking-data)."),
                    QStringLiteral("DIR")});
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
  return host::HostOptions{parser.value(QStringLiteral("db")), parser.value(QStringLiteral("user")),
                           parser.value(QStringLiteral("company")), parser.value(QStringLiteral("language"))};
}

void parse(QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.parse(arguments)) throw UsageError(parser.errorText());
}

bool openScreenSession(host::ModuleHost& host, const QCommandLineParser& parser, ui::Ui& ui) {
  host.openSession(hostOptions(parser));
  host.loadModule(&ui);
  return frame::Relogio_Confere();
}

}  // namespace banking::cli

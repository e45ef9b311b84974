// banking-host: the desktop host. It opens the database, loads the module like the ERP does and offers
// its screens and the host's own.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include "host/common/module_host.h"
#include "host/desktop/main_window.h"
#include "platform/error.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({QStringLiteral("db"), QStringLiteral("Database folder."), QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("user"), QStringLiteral("Database user."), QStringLiteral("USER")});
  parser.addOption({QStringLiteral("company"), QStringLiteral("Company code."), QStringLiteral("CODE")});
  parser.addOption({QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                    QStringLiteral("N")});
  parser.process(app);

  banking::host::ModuleHost host;
  std::unique_ptr<banking::desktop::MainWindow> window;
  try {
    host.openSession({parser.value(QStringLiteral("db")), parser.value(QStringLiteral("user")),
                      parser.value(QStringLiteral("company")), parser.value(QStringLiteral("language"))});
    window = std::make_unique<banking::desktop::MainWindow>(host);
    host.loadModule(&window->ui());
    window->refreshStatus();
  } catch (const banking::Error& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), e.message());
    return 1;
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    return 3;
  }
  window->show();
  const int result = app.exec();
  host.unloadModule();
  return result;
}

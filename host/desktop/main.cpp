// banking-host: the desktop host. It opens the database, loads the module like the ERP does and offers
// its screens and the host's own.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include "host/common/module_host.h"
#include "host/desktop/duplicata_print_window.h"
#include "host/desktop/main_window.h"
#include "host/desktop/return_screen_window.h"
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
  parser.addOption({QStringLiteral("return-file"),
                    QStringLiteral("Opens the return screen on this return file and reads it."),
                    QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("bank"), QStringLiteral("Bank of the return file (with --return-file)."),
                    QStringLiteral("CODE")});
  parser.addOption({QStringLiteral("duplicatas"), QStringLiteral("Opens the duplicata print window.")});
  parser.process(app);

  banking::host::ModuleHost host;
  std::unique_ptr<banking::desktop::MainWindow> window;
  QTranslator translator;
  // A failure before the window is shown ends the process with a message box: exit code 1 for
  // banking::Error, 3 for any other std::exception.
  try {
    host.openSession({parser.value(QStringLiteral("db")), parser.value(QStringLiteral("user")),
                      parser.value(QStringLiteral("company")), parser.value(QStringLiteral("language"))});
    window = std::make_unique<banking::desktop::MainWindow>(host);
    // The module is loaded with the window's Ui, which is why the window is created before
    // loadModule.
    host.loadModule(&window->ui());
    // The host's captions (the return grid's) come from the module's catalogues, in the session's language.
    if (host.language() == 2 || host.language() == 3) {
      const QString catalogue = host.language() == 2 ? QStringLiteral(":/i18n/banking_es.qm")
                                                     : QStringLiteral(":/i18n/banking_en.qm");
      if (translator.load(catalogue)) app.installTranslator(&translator);
    }
    window->refreshStatus();
  } catch (const banking::Error& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), e.message());
    return 1;
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    return 3;
  }
  window->show();
  if (parser.isSet(QStringLiteral("return-file")))
    QTimer::singleShot(0, window.get(), [&] {
      banking::desktop::ReturnScreenWindow screen(host, window->ui(), window.get());
      // Without --bank the code is 0; if no bank has that code, the bank combo keeps its current
      // entry.
      screen.readWhenShown(parser.value(QStringLiteral("bank")).toLongLong(),
                           parser.value(QStringLiteral("return-file")));
      screen.exec();
    });
  if (parser.isSet(QStringLiteral("duplicatas")))
    QTimer::singleShot(0, window.get(), [&] {
      banking::desktop::DuplicataPrintWindow screen(host, window->ui(), window.get());
      screen.exec();
    });
  const int result = app.exec();
  QCoreApplication::removeTranslator(&translator);  // its catalogue lives in the module
  // The module is unloaded only after the event loop has returned and the translator is gone.
  host.unloadModule();
  return result;
}

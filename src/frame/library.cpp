/*
 * Owns the module-wide singletons. startUp, which the load hook also runs, creates the error form,
 * the data module and the lookup dialogs on the data module's connection, and shutDown frees them,
 * dialogs before the data module. The accessors raise an error when the objects are missing.
 * moduleUi chooses between the host's interface and a lazily built fallback, and runHandler turns
 * exceptions from screen handlers into messages on the error form.
 */
#include "frame/library.h"

#include <QApplication>

#include "frame/datamodule.h"
#include "frame/error_form.h"
#include "frame/lookup_dialog.h"
#include "frame/lookup_filter_dialog.h"
#include "platform/error.h"
#include "platform/ui/console_ui.h"
#include "platform/ui/qt_ui.h"

namespace banking::frame {

namespace {

std::function<QDateTime()>& localClock() {
  static std::function<QDateTime()> clock;
  return clock;
}

// The library's load hook: the shared objects exist from the moment the host loads the module.
[[gnu::constructor]] void onLoad() {
  startUp();
}

}  // namespace

Library& library() {
  static Library instance;
  return instance;
}

void startUp() {
  Library& lib = library();
  // Each object is created only when missing, so calling startUp again keeps the existing ones;
  // the data module must exist before the dialogs, which bind to its Database1.
  if (!lib.F_Erro) lib.F_Erro = std::make_unique<TF_Erro>();
  if (!lib.DataModule_Library) lib.DataModule_Library = std::make_unique<TDataModule_Library>();
  db::Database& database = lib.DataModule_Library->Database1;
  if (!lib.F_PesquisaGlobal) lib.F_PesquisaGlobal = std::make_unique<TF_PesquisaGlobal>(database);
  if (!lib.F_PesquisaGlobal2) lib.F_PesquisaGlobal2 = std::make_unique<TF_PesquisaGlobal2>(database);
  if (!lib.F_PesquisaGlobal5) lib.F_PesquisaGlobal5 = std::make_unique<TF_PesquisaGlobal5>(database);
  if (!lib.F_PesquisaGlobal5Report) {
    lib.F_PesquisaGlobal5Report = std::make_unique<TF_PesquisaGlobal5Report>(database);
  }
}

void shutDown() {
  Library& lib = library();
  // Each variable is cleared before its object goes; the lookup dialogs go before the connection they use.
  lib.F_PesquisaGlobal.reset();
  lib.F_PesquisaGlobal2.reset();
  lib.F_PesquisaGlobal5.reset();
  lib.F_PesquisaGlobal5Report.reset();
  std::unique_ptr<TF_Erro> errorForm = std::move(lib.F_Erro);
  errorForm.reset();
  std::unique_ptr<TDataModule_Library> dataModule = std::move(lib.DataModule_Library);
  dataModule.reset();
  lib.hostUi = nullptr;
  lib.fallbackUi.reset();
}

TDataModule_Library& dataModule() {
  if (!library().DataModule_Library) throw Error(QStringLiteral("O módulo bancário não foi iniciado."));
  return *library().DataModule_Library;
}

TF_PesquisaGlobal& pesquisaGlobal() {
  if (!library().F_PesquisaGlobal) throw Error(QStringLiteral("O módulo bancário não foi iniciado."));
  return *library().F_PesquisaGlobal;
}

ui::Ui& moduleUi() {
  Library& lib = library();
  if (lib.hostUi) return *lib.hostUi;
  if (!lib.fallbackUi) {
    // QtUi only under a QApplication; a non-GUI QCoreApplication or no application at all gets
    // ConsoleUi. The choice is made once and kept until shutDown.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
      lib.fallbackUi = std::make_unique<ui::QtUi>();
    else
      lib.fallbackUi = std::make_unique<ui::ConsoleUi>();
  }
  return *lib.fallbackUi;
}

void setModuleUi(ui::Ui* ui) {
  library().hostUi = ui;
}

bool runHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const Abort&) {
    return false;
  } catch (const Error& e) {
    if (library().F_Erro) library().F_Erro->Translate(e.message());
    return false;
  } catch (const std::exception& e) {
    if (library().F_Erro) library().F_Erro->Translate(QString::fromUtf8(e.what()));
    return false;
  }
}

QDateTime localNow() {
  const auto& clock = localClock();
  return clock ? clock() : QDateTime::currentDateTime();
}

void setLocalClock(std::function<QDateTime()> clock) {
  localClock() = std::move(clock);
}

}  // namespace banking::frame

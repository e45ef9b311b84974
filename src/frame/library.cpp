#include "frame/library.h"

#include <QApplication>

#include "frame/datamodule.h"
#include "frame/error_form.h"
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
  // (The lookup dialogs join here when they exist.)
  if (!lib.F_Erro) lib.F_Erro = std::make_unique<TF_Erro>();
  if (!lib.DataModule_Library) lib.DataModule_Library = std::make_unique<TDataModule_Library>();
}

void shutDown() {
  Library& lib = library();
  // Each variable is cleared before its object goes.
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

ui::Ui& moduleUi() {
  Library& lib = library();
  if (lib.hostUi) return *lib.hostUi;
  if (!lib.fallbackUi) {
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

#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

namespace banking::ui {
class Ui;
}

namespace banking::frame {

class TDataModule_Library;
class TF_Erro;

// The module-wide objects, created when the library is loaded and freed by LibExit, in the order the
// exported interface promises.
struct Library {
  std::unique_ptr<TF_Erro> F_Erro;
  std::unique_ptr<TDataModule_Library> DataModule_Library;
  ui::Ui* hostUi = nullptr;            // the host's user interface, set by DBSync
  std::unique_ptr<ui::Ui> fallbackUi;  // the module's own when the host gave none
};

Library& library();

// Creates the shared objects (also run when the library is loaded); LibExit frees them.
void startUp();
void shutDown();

// The data module; raises banking::Error when the library is not started.
TDataModule_Library& dataModule();
// The user interface that owns the module's modal screens.
ui::Ui& moduleUi();
// Sets the user interface (DBSync does, with the host's).
void setModuleUi(ui::Ui* ui);

// The short date format of every date the module turns into text without an explicit format.
inline constexpr const char* kShortDateFormat = "dd/MM/yyyy";

// Runs an event handler of a module screen: the silent abort ends it quietly, any other exception reaches
// the error form. Returns false when the handler did not complete.
bool runHandler(const std::function<void()>& handler);

// The workstation's clock; tests replace it.
QDateTime localNow();
void setLocalClock(std::function<QDateTime()> clock);

}  // namespace banking::frame

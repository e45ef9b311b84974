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
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module-wide objects, created when the library is loaded and freed by LibExit, in the order the
// exported interface promises.
struct Library {
  std::unique_ptr<TF_Erro> F_Erro;
  std::unique_ptr<TDataModule_Library> DataModule_Library;
  // The shared lookup dialogs, on the data module's connection.
  std::unique_ptr<TF_PesquisaGlobal> F_PesquisaGlobal;
  std::unique_ptr<TF_PesquisaGlobal2> F_PesquisaGlobal2;
  std::unique_ptr<TF_PesquisaGlobal5> F_PesquisaGlobal5;
  std::unique_ptr<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
  ui::Ui* hostUi = nullptr;            // the host's user interface, set by DBSync
  std::unique_ptr<ui::Ui> fallbackUi;  // the module's own when the host gave none
};

Library& library();

// Creates the shared objects (also run when the library is loaded); LibExit frees them.
void startUp();
void shutDown();

// The data module; raises banking::Error when the library is not started.
TDataModule_Library& dataModule();
// The shared lookup dialog; raises banking::Error when the library is not started.
TF_PesquisaGlobal& pesquisaGlobal();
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

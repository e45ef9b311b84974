#pragma once

#include <QString>
#include <optional>

#include "platform/ui/console_ui.h"

namespace banking::cli {

// The console of the send and cancel commands. It answers the module's password dialog: with the password
// given in BANKING_PASSWORD (one attempt), or else with passwords typed on the terminal without echo (three
// attempts); without either the dialog is cancelled. The password is never shown or written anywhere.
class RemessaConsole : public ui::ConsoleUi {
 public:
  explicit RemessaConsole(std::optional<QString> password) : password_(std::move(password)) {}

  ui::Answer showModal(ui::ModalForm& form) override;
  void error(const QString& text) override {
    errorShown_ = true;
    ConsoleUi::error(text);
  }
  void errorForm(const QString& message, const QString& technicalMessage) override {
    errorShown_ = true;
    ConsoleUi::errorForm(message, technicalMessage);
  }
  // Whether the module reported an error: the job did not do what was asked, even when the batch ended up
  // in the state asked for (another workstation sent or cancelled it meanwhile).
  bool errorShown() const { return errorShown_; }

 private:
  std::optional<QString> password_;
  bool errorShown_ = false;
};

// The password given in the environment (BANKING_PASSWORD), if any; the variable is removed from the
// process's environment once read.
std::optional<QString> passwordFromEnvironment();

// The batch key given as the command's only argument; raises UsageError otherwise.
qint64 batchArgument(const QStringList& positional, const char* command);

}  // namespace banking::cli

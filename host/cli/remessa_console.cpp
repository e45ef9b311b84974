#include "host/cli/remessa_console.h"

#include "frame/library.h"
#include "host/cli/cli.h"
#include "remessa/password_dialog.h"

namespace banking::cli {

std::optional<QString> passwordFromEnvironment() {
  if (!qEnvironmentVariableIsSet("BANKING_PASSWORD")) return std::nullopt;
  const QString password = qEnvironmentVariable("BANKING_PASSWORD");
  // Gone from the environment once read: no program this process starts (a print queue's lp, a shell)
  // inherits it.
  qunsetenv("BANKING_PASSWORD");
  return password;
}

qint64 batchArgument(const QStringList& positional, const char* command) {
  bool ok = false;
  const qint64 batch = positional.size() == 1 ? positional.first().toLongLong(&ok) : 0;
  if (!ok || batch <= 0)
    throw UsageError(QStringLiteral("%1 takes one argument: the batch key (a positive number).")
                         .arg(QString::fromLatin1(command)));
  return batch;
}

ui::Answer RemessaConsole::showModal(ui::ModalForm& form) {
  auto* dialog = dynamic_cast<remessa::TF_Enviar_Pagamento_Banco_Senha*>(&form);
  if (!dialog) return ConsoleUi::showModal(form);
  const int attempts = password_ ? 1 : 3;
  for (int i = 0; i < attempts; ++i) {
    const std::optional<QString> typed =
        password_ ? password_ : ui::readSecretLine(dialog->Caption + QStringLiteral(" Senha: "));
    if (!typed) {
      error(QStringLiteral("Nenhuma senha informada (use um terminal ou a variável BANKING_PASSWORD)."));
      break;
    }
    dialog->setEdit1(*typed);
    frame::runHandler([dialog] { dialog->B_OKClick(); });
    if (dialog->ModalResult) return *dialog->ModalResult;
    // A path that ended with its own message (not a wrong password) is not tried again.
    if (dialog->senhaConfirmada) break;
  }
  dialog->B_CancelaClick();
  return *dialog->ModalResult;
}

}  // namespace banking::cli

// The desktop view of the password dialog: widgets that call the dialog's handlers.
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/base_forms.h"
#include "frame/datamodule.h"
#include "frame/library.h"
#include "remessa/password_dialog.h"

namespace banking::remessa {

// Builds a dialog owned by the returned pointer. Its widgets, layouts and actions are all parented
// to it and are destroyed with it.
std::unique_ptr<QWidget> TF_Enviar_Pagamento_Banco_Senha::createView(QWidget* parent) {
  const frame::LanguageDispatcher& language = dm_.siLangDispatcher_Main;
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(language.translate(Caption));
  auto* layout = new QVBoxLayout(d);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(language.translate(QStringLiteral("Senha")), d));
  auto* edit = new QLineEdit(d);
  edit->setEchoMode(QLineEdit::Password);
  // Matches the truncation in setEdit1, so the text the user sees is the whole password that is
  // checked.
  edit->setMaxLength(kMaxSenha);
  row->addWidget(edit);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(language.translate(QStringLiteral("&OK")), d);
  auto* cancela = new QPushButton(language.translate(QStringLiteral("&Cancela")), d);
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancela);
  layout->addLayout(buttons);

  // The context menu: "&OK" on Enter, "&Cancela" on Esc.
  auto* okAction = new QAction(language.translate(QStringLiteral("&OK")), d);
  okAction->setShortcut(Qt::Key_Return);
  auto* cancelaAction = new QAction(language.translate(QStringLiteral("&Cancela")), d);
  cancelaAction->setShortcut(Qt::Key_Escape);
  d->addAction(okAction);
  d->addAction(cancelaAction);
  // With ActionsContextMenu, the dialog's context menu lists both actions, whose shortcuts work
  // anywhere in it.
  d->setContextMenuPolicy(Qt::ActionsContextMenu);

  // Copies the box into the dialog and runs B_OKClick through runHandler. A result closes the
  // dialog as accepted; no result (a wrong password or an aborted path) clears the box and
  // refocuses it for another try.
  auto confirmar = [this, d, edit] {
    setEdit1(edit->text());
    frame::runHandler([this] { B_OKClick(); });
    if (ModalResult) {
      d->accept();
    } else {
      edit->clear();
      edit->setFocus();
    }
  };
  // The answer is recorded before rejecting, so the dialog's result is Cancel once it closes.
  auto desistir = [this, d] {
    B_CancelaClick();
    d->reject();
  };
  QObject::connect(ok, &QPushButton::clicked, d, confirmar);
  QObject::connect(okAction, &QAction::triggered, d, confirmar);
  QObject::connect(cancela, &QPushButton::clicked, d, desistir);
  QObject::connect(cancelaAction, &QAction::triggered, d, desistir);
  edit->setFocus();
  return dialog;
}

}  // namespace banking::remessa

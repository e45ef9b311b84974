/*
 * Runs the report dialog's two button actions through executar. executar sets BotaoClicado while a
 * handler runs, so a click arriving meanwhile is dropped. The view places the derived form's
 * controls above the Visualiza, Imprime and Sair buttons.
 */
#include "frame/print_form.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/base_forms.h"
#include "frame/library.h"

namespace banking::frame {

namespace {

// Clears the guard however the action ends.
class Guarda {
 public:
  // Sets the flag on construction and clears it on destruction, so an exception thrown by the
  // handler still releases the guard.
  explicit Guarda(bool& flag) : flag_(flag) { flag_ = true; }
  ~Guarda() { flag_ = false; }
  Guarda(const Guarda&) = delete;
  Guarda& operator=(const Guarda&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool TF_Print_Form::executar(const std::function<void()>& evento, bool habilitado) {
  // A click is dropped while an action runs, when the button's flag is off, or when no handler was
  // assigned; only a handler that ran returns true.
  if (BotaoClicado || !habilitado || !evento) return false;
  Guarda guarda(BotaoClicado);
  evento();
  return true;
}

bool TF_Print_Form::VisualizaClick() {
  return executar(EventoVisualizaFilho, VisualizaEnabled);
}

bool TF_Print_Form::ImprimeClick() {
  return executar(EventoImprimeFilho, ImprimeEnabled);
}

std::unique_ptr<QWidget> TF_Print_Form::createView(QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  QDialog* d = dialog.get();
  d->setWindowTitle(Caption);
  auto* layout = new QVBoxLayout(d);
  auto* corpo = new QWidget(d);
  fillView(corpo);
  layout->addWidget(corpo);
  auto* row = new QHBoxLayout;
  auto* visualiza = new QPushButton(QStringLiteral("&Visualiza"), d);
  auto* imprime = new QPushButton(QStringLiteral("&Imprime"), d);
  auto* sair = new QPushButton(QStringLiteral("&Sair"), d);
  // The flags are read once here, and executar checks them again at click time, so clearing a flag
  // later still stops the action.
  visualiza->setEnabled(VisualizaEnabled);
  imprime->setEnabled(ImprimeEnabled);
  row->addStretch();
  row->addWidget(visualiza);
  row->addWidget(imprime);
  row->addWidget(sair);
  layout->addLayout(row);
  QObject::connect(visualiza, &QPushButton::clicked, d, [this] { runHandler([this] { VisualizaClick(); }); });
  QObject::connect(imprime, &QPushButton::clicked, d, [this] { runHandler([this] { ImprimeClick(); }); });
  // Sair records Cancel before rejecting, so ModalResult is already set when the dialog closes.
  QObject::connect(sair, &QPushButton::clicked, d, [this, d] {
    SairClick();
    d->reject();
  });
  installEnterNavigation(d, FormGeneration::First);
  return dialog;
}

}  // namespace banking::frame

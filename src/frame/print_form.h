#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/ui.h"

namespace banking::frame {

// The base of the module's report dialogs ("Relatorio"): the derived dialog assigns what its "&Visualiza"
// and "&Imprime" buttons do, and the base routes both buttons through one guard: a click while an action
// is running is dropped (the running action goes on undisturbed), and the guard is cleared when the action
// ends, also by an exception. Enter moves to the next control, as on every screen of the module.
class TF_Print_Form : public ui::ModalForm {
 public:
  QString Caption = QStringLiteral("Relatorio");

  // The derived dialog's handlers of its two buttons.
  std::function<void()> EventoVisualizaFilho;
  std::function<void()> EventoImprimeFilho;
  bool BotaoClicado = false;  // a button action is running
  bool VisualizaEnabled = false;
  bool ImprimeEnabled = false;
  // The dialog's result once it closes; empty while it stays open.
  std::optional<ui::Answer> ModalResult;

  // The two buttons; false when the click was dropped (another action running, button disabled).
  bool VisualizaClick();
  bool ImprimeClick();
  void SairClick() { ModalResult = ui::Answer::Cancel; }

  // A dialog with the two buttons and "&Sair" under what the derived dialog adds with fillView.
  std::unique_ptr<QWidget> createView(QWidget* parent) override;

 protected:
  // Adds the derived dialog's own controls above the buttons.
  virtual void fillView(QWidget* dialog) { (void)dialog; }

 private:
  bool executar(const std::function<void()>& evento, bool habilitado);
};

}  // namespace banking::frame

#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "platform/ui/ui.h"

namespace banking::frame {

// The record a detail dialog edits.
class RegistroDetalhe {
 public:
  virtual ~RegistroDetalhe() = default;
  // Puts the current record in edit mode, or starts a new one.
  virtual void edit() = 0;
  virtual void insert() = 0;
  // Writes the pending change; false when it was refused (the record says why) and stays pending.
  virtual bool post() = 0;
  // Discards the pending change.
  virtual void cancel() = 0;
  virtual void refresh() {}
};

// The base of the module's record-detail dialogs ("Inserir o nome" unless the derived dialog names
// itself), with "&OK" and "&Cancela". The operation says what the dialog does with MainTable: "A" changes
// the current record, "N" inserts records one after the other (OK keeps the dialog open for the next), "C"
// only shows it (every control disabled but OK). Closing the dialog in any other way than OK discards the
// pending change.
class TF_Detail_Grid : public ui::ModalForm {
 public:
  QString Caption = QStringLiteral("Inserir o nome");
  RegistroDetalhe* MainTable = nullptr;
  QChar operation = QLatin1Char('A');
  QString FirstTabField;  // the control that takes the focus
  bool press_ok = false;
  std::optional<ui::Answer> ModalResult;

  // On activation. Without a record the message "Procedimento inválido de ativação do formulário." is
  // shown and the dialog closes as cancelled (false); the host application goes on.
  bool FormActivate(ui::Ui& ui);
  // Whether the dialog's editable controls are enabled (not in consult mode).
  bool controlesHabilitados() const { return operation != QLatin1Char('C'); }

  void OKClick();
  void CancelaClick();
  // The dialog closed: anything but OK discards the pending change.
  void FormClose();

  // Activates, shows the dialog and closes it; Ok when OK wrote the record (in "N", at least one).
  ui::Answer executar(ui::Ui& ui);

 private:
  bool pendente_ = false;
};

}  // namespace banking::frame

/*
 * Drives a detail dialog over MainTable. executar calls FormActivate, shows the dialog modally and
 * then calls FormClose. pendente_ records whether MainTable holds an edit or insert that has not
 * been posted, so that closing without OK cancels it.
 */
#include "frame/detail_grid.h"

namespace banking::frame {

bool TF_Detail_Grid::FormActivate(ui::Ui& ui) {
  press_ok = false;
  ModalResult.reset();
  if (!MainTable) {
    ui.error(QStringLiteral("Procedimento inválido de ativação do formulário."));
    ModalResult = ui::Answer::Cancel;
    return false;
  }
  if (operation == QLatin1Char('A')) {
    MainTable->edit();
    pendente_ = true;
  } else if (operation == QLatin1Char('N')) {
    MainTable->insert();
    pendente_ = true;
  }
  return true;
}

void TF_Detail_Grid::OKClick() {
  if (!MainTable) return;
  press_ok = true;
  if (operation == QLatin1Char('C')) {
    ModalResult = ui::Answer::Ok;
    return;
  }
  if (!MainTable->post()) {
    // A refused post leaves the record pending and the dialog open.
    press_ok = false;
    return;
  }
  pendente_ = false;
  MainTable->refresh();
  // In "N" a new insert starts at once. press_ok stays true, so executar returns Ok even when this
  // blank record is later cancelled.
  if (operation == QLatin1Char('N')) {
    MainTable->insert();
    pendente_ = true;
    return;
  }
  ModalResult = ui::Answer::Ok;
}

void TF_Detail_Grid::CancelaClick() {
  if (MainTable && pendente_) MainTable->cancel();
  pendente_ = false;
  ModalResult = ui::Answer::Cancel;
}

void TF_Detail_Grid::FormClose() {
  if (pendente_) CancelaClick();
}

ui::Answer TF_Detail_Grid::executar(ui::Ui& ui) {
  if (!FormActivate(ui)) return ui::Answer::Cancel;
  ui.showModal(*this);
  FormClose();
  return press_ok ? ui::Answer::Ok : ui::Answer::Cancel;
}

}  // namespace banking::frame

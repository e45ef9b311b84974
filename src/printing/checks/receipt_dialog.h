#pragma once

#include <QList>

#include "frame/print_form.h"

namespace banking::frame {
class TDataModule_Library;
}

namespace banking::printing::checks {

// The receipt dialog ("Impressão de Recibos"): one receipt per chosen check of an account, previewed
// ("&Visualiza") or printed ("&Imprime"). Both buttons are enabled when the dialog is shown. With no check
// chosen, an action shows nothing.
class TF_Relatorio_Recibo : public frame::TF_Print_Form {
 public:
  TF_Relatorio_Recibo(frame::TDataModule_Library& dm, ui::Ui& ui, qint64 conta, QList<qint64> movimentos);

  // Receipts the last action produced.
  qsizetype recibosEmitidos = 0;

  // On show: both buttons enabled.
  void FormShow();

  QString formName() const override { return QStringLiteral("TF_Relatorio_Recibo"); }
  QStringList describe() const override;

 protected:
  void fillView(QWidget* dialog) override;

 private:
  void recibos(bool imprimir);

  frame::TDataModule_Library& dm_;
  ui::Ui& ui_;
  qint64 conta_;
  QList<qint64> movimentos_;
};

}  // namespace banking::printing::checks

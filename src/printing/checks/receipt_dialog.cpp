/*
 * A print dialog for the receipts of chosen checks of one account. Both buttons call recibos,
 * which builds a request, reads the receipts from the database, and previews or prints them
 * through the UI. It also records how many receipts were produced.
 */
#include "printing/checks/receipt_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "frame/datamodule.h"
#include "printing/checks/check_receipts.h"

namespace banking::printing::checks {

TF_Relatorio_Recibo::TF_Relatorio_Recibo(frame::TDataModule_Library& dm, ui::Ui& ui, qint64 conta,
                                         QList<qint64> movimentos)
    : dm_(dm), ui_(ui), conta_(conta), movimentos_(std::move(movimentos)) {
  Caption = QStringLiteral("Impressão de Recibos");
  // These lambdas capture this, so the dialog must outlive any call of these events.
  EventoVisualizaFilho = [this] { recibos(false); };
  EventoImprimeFilho = [this] { recibos(true); };
}

void TF_Relatorio_Recibo::FormShow() {
  VisualizaEnabled = true;
  ImprimeEnabled = true;
}

void TF_Relatorio_Recibo::recibos(bool imprimir) {
  PedidoRecibos pedido;
  pedido.conta = conta_;
  pedido.movimentos = movimentos_;
  pedido.empresa = dm_.Empresa_Atual();
  // Receipts are restricted to those with a bank only when the setting, after trimming, is exactly
  // "1".
  pedido.somenteComBanco =
      dm_.Valor_Configuracao(QStringLiteral("obrigatorio_banco_pagar")).toString().trimmed() ==
      QStringLiteral("1");
  TF_Recibo_Cheque relatorio(lerRecibos(dm_.Database1, pedido));
  // This is set before the early return, so an action that finds no receipts leaves 0 here and
  // shows nothing.
  recibosEmitidos = relatorio.recibos().size();
  if (recibosEmitidos == 0) return;
  if (imprimir)
    ui_.printReport(relatorio);
  else
    ui_.previewReport(relatorio);
}

QStringList TF_Relatorio_Recibo::describe() const {
  return {Caption, QStringLiteral("%1 cheque(s) selecionado(s)").arg(movimentos_.size())};
}

void TF_Relatorio_Recibo::fillView(QWidget* dialog) {
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new QLabel(
      QStringLiteral("Recibos de %1 cheque(s) selecionado(s): um recibo por cheque, dois por folha A4.")
          .arg(movimentos_.size()),
      dialog));
}

}  // namespace banking::printing::checks

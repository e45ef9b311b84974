// The boleto exports: each hands the host's row set and printer to the run with its form.

#include "frame/exports.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "printing/boletos/boleto_run.h"

namespace banking::printing {

namespace {

// Both levels of each double pointer are checked before anything runs. A null at either level
// raises banking::Error with its Portuguese message, and nothing is printed or written.
void imprimir(frame::HostRowSet** rowSet, matrix::MatrixPrinter** printer, const BoletoLayout& layout) {
  if (!rowSet || !*rowSet) throw Error(QStringLiteral("Boletos: o conjunto de títulos não foi informado."));
  if (!printer || !*printer) throw Error(QStringLiteral("Boletos: a impressora não foi informada."));
  // Passes the pointees by reference. Imprimir_Boletos opens the row set itself, so the host need
  // not open it first.
  Imprimir_Boletos(**rowSet, **printer, layout);
}

}  // namespace

}  // namespace banking::printing

using banking::frame::HostRowSet;
using banking::matrix::MatrixPrinter;
namespace printing = banking::printing;

// Each export differs only in the layout it hands over. The row set and printer go through
// unchanged.
void ex_imprime_boletos_nota_saida_banco_do_brasil(HostRowSet** rowSet, MatrixPrinter** printer) {
  printing::imprimir(rowSet, printer, printing::kBoletoBancoDoBrasil);
}

void ex_imprime_boletos_nota_saida_bradesco(HostRowSet** rowSet, MatrixPrinter** printer) {
  printing::imprimir(rowSet, printer, printing::kBoletoBradesco);
}

void ex_imprime_boletos_nota_saida_credinosp(HostRowSet** rowSet, MatrixPrinter** printer) {
  printing::imprimir(rowSet, printer, printing::kBoletoCredinosp);
}

void ex_imprime_boletos_nota_saida_real(HostRowSet** rowSet, MatrixPrinter** printer) {
  printing::imprimir(rowSet, printer, printing::kBoletoReal);
}

// The Morvane layout has no page set-up, so the run prints with the settings the host left on the
// printer.
void ex_impressao_boleto_morvane(HostRowSet** rowSet, MatrixPrinter** printer) {
  printing::imprimir(rowSet, printer, printing::kBoletoMorvane);
}

// The Real boleto form: 24 lines of 82 columns at 12 characters per inch. It does not print the boleto
// number.

#include "platform/matrix/matrix_printer.h"
#include "printing/boletos/boleto.h"

namespace banking::printing {

namespace {

using matrix::Fonte;

// Uses 82 columns by 24 lines at 12 characters per inch, leaving the lines per inch unchanged,
// unlike the Credinosp form, which sets eight.
void pageSetup(matrix::MatrixPrinter& printer) {
  printer.FonteTamanhoPadrao = matrix::FonteTamanho::S12cpp;
  printer.TamanhoQteColunas = 82;
  printer.TamanhoQteLinhas = 24;
}

void items(Boleto& b) {
  b.Imp(2, 1, b.texto("CIDADE"));
  b.ImpF(2, 68, b.data("DATA_VENCIMENTO"), {Fonte::negrito, Fonte::comp12});
  b.Imp(6, 1, b.data("DATA_EMISSAO"));
  b.Imp(6, 13, b.texto("NUMERO_TITULO"));
  b.Imp(6, 47, b.data("DATA_EMISSAO"));
  b.ImpDireita(7, 77, numero2(b.valor("VALOR")));
  b.Imp(9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%");
  b.Imp(10, 1, "AO MES");
  b.LinhasNotaFiscal(12, 13);
  // The client block is compressed to 20 characters per inch so that the longer joined texts fit.
  b.ImpF(15, 5, b.juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), {Fonte::comp20});
  b.ImpF(16, 5, b.juntos({"ENDERECO", "BAIRRO"}), {Fonte::comp20});
  b.ImpF(17, 5, b.juntos({"CEP", "CIDADE", "UF"}), {Fonte::comp20});
}

}  // namespace

// This is the layout used by ex_imprime_boletos_nota_saida_real.
const BoletoLayout kBoletoReal{pageSetup, items};

}  // namespace banking::printing

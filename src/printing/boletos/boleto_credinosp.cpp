// The Credinosp boleto form: 32 lines of 82 columns at 12 characters per inch, eight lines per inch. It
// does not print the boleto number.

#include "platform/matrix/matrix_printer.h"
#include "printing/boletos/boleto.h"

namespace banking::printing {

namespace {

using matrix::Fonte;

void pageSetup(matrix::MatrixPrinter& printer) {
  printer.FonteTamanhoPadrao = matrix::FonteTamanho::S12cpp;
  printer.TamanhoQteColunas = 82;
  printer.TamanhoQteLinhas = 32;
  printer.TamanhoQteLPP = matrix::QteLPP::Oito;
}

void items(Boleto& b) {
  b.ImpF(3, 62, b.data("DATA_VENCIMENTO"), {Fonte::negrito, Fonte::comp12});
  b.Imp(7, 1, b.data("DATA_EMISSAO"));
  b.Imp(7, 13, b.texto("NUMERO_TITULO"));
  b.ImpF(7, 44, b.data("DATA_EMISSAO"), {Fonte::comp17});
  b.ImpDireita(9, 69, numero2(b.valor("VALOR")));
  b.ImpF(12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", {Fonte::comp12});
  b.ImpF(13, 1, "DE 5% AO MES", {Fonte::comp12});
  b.LinhasNotaFiscal(15, 16);
  b.ImpF(21, 3, b.juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), {Fonte::comp20});
  b.ImpF(22, 3, b.juntos({"ENDERECO", "BAIRRO"}), {Fonte::comp20});
  b.ImpF(23, 3, b.juntos({"CEP", "CIDADE", "UF"}), {Fonte::comp20});
}

}  // namespace

const BoletoLayout kBoletoCredinosp{pageSetup, items};

}  // namespace banking::printing

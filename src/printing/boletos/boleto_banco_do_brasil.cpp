// The Banco do Brasil boleto form: 24 lines of 82 columns at 12 characters per inch.

#include "platform/matrix/matrix_printer.h"
#include "printing/boletos/boleto.h"

namespace banking::printing {

namespace {

using matrix::Fonte;

// Runs before Imprimir_Boletos opens the printer. It sets 12 characters per inch on an 82-column,
// 24-line grid and leaves the lines per inch as the printer has them.
void pageSetup(matrix::MatrixPrinter& printer) {
  printer.FonteTamanhoPadrao = matrix::FonteTamanho::S12cpp;
  printer.TamanhoQteColunas = 82;
  printer.TamanhoQteLinhas = 24;
}

// Positions are line and column on that grid. The due date is bold and compressed, and the amount
// is right-aligned so its last character falls on column 80.
void items(Boleto& b) {
  b.ImpF(2, 67, b.data("DATA_VENCIMENTO"), {Fonte::negrito, Fonte::comp12});
  b.Imp(5, 2, b.data("DATA_EMISSAO"));
  b.Imp(5, 14, b.texto("NUMERO_TITULO"));
  b.Imp(5, 38, "DM");
  b.Imp(5, 47, "N");
  b.Imp(5, 51, b.data("DATA_EMISSAO"));
  b.ImpDireita(6, 80, numero2(b.valor("VALOR")));
  // The boleto number is printed without decimals and with thousands dots, for example 1500 as
  // "1.500".
  b.Imp(8, 2, numero0(b.numero()));
  b.Imp(9, 2, "Permanencia por dia: " + moeda2(b.valor("MORA_DIARIA")));
  b.Imp(10, 2, "Apos o vencimento pagar somente no Banco do Brasil.");
  b.Imp(11, 2, "CNPJ cedente : " + b.texto("CNPJ"));
  b.Imp(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  b.Imp(15, 6, b.texto("NOME_CGC_CLIENTE"));
  b.Imp(16, 6, b.juntos({"ENDERECO", "BAIRRO"}));
  b.Imp(17, 6, b.juntos({"CEP", "CIDADE"}));
  b.ImpDireita(17, 80, b.texto("CODIGO_CLIENTE_REPRESENTANTE"));
}

}  // namespace

// This is the layout used by ex_imprime_boletos_nota_saida_banco_do_brasil.
const BoletoLayout kBoletoBancoDoBrasil{pageSetup, items};

}  // namespace banking::printing

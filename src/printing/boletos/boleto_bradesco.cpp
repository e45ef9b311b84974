// The Bradesco boleto form: 24 lines of 82 columns at 12 characters per inch.

#include "platform/matrix/matrix_printer.h"
#include "platform/text/number_format.h"
#include "printing/boletos/boleto.h"

namespace banking::printing {

namespace {

using matrix::Fonte;

// Uses the same 82 by 24 grid at 12 characters per inch as the Banco do Brasil form, and leaves
// the lines per inch untouched.
void pageSetup(matrix::MatrixPrinter& printer) {
  printer.FonteTamanhoPadrao = matrix::FonteTamanho::S12cpp;
  printer.TamanhoQteColunas = 82;
  printer.TamanhoQteLinhas = 24;
}

void items(Boleto& b) {
  b.Imp(2, 1, b.texto("CIDADE"));
  b.ImpF(1, 68, b.data("DATA_VENCIMENTO"), {Fonte::negrito, Fonte::comp12});
  b.Imp(5, 1, b.data("DATA_EMISSAO"));
  b.Imp(5, 13, b.texto("NUMERO_TITULO"));
  b.Imp(5, 43, b.data("DATA_EMISSAO"));
  // A blank discount reads as 0 and still prints as a currency zero, and a blank DATA_DESCONTO
  // prints nothing.
  b.Imp(8, 1, moeda2(b.valor("VALOR_DESCONTO")));
  b.Imp(8, 23, b.data("DATA_DESCONTO"));
  b.Imp(8, 35, moeda2(b.valor("MORA_DIARIA")));
  b.ImpDireita(6, 77, numero2(b.valor("VALOR")));
  b.Imp(10, 1, numero0(b.numero()));
  b.Imp(11, 1, "CNPJ cedente: " + b.texto("CNPJ"));
  b.Imp(12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  // The additional fee applies to boletos under the collection kind's minimum amount.
  if (b.valor("VALOR_MINIMO_BOLETO") > b.valor("VALOR"))
    b.Imp(13, 1, "Taxa Adicional: " + text::FormatFloat("###,##0.00", b.valor("TAXA_ADICIONAL")));
  b.Imp(14, 1, b.texto("observacao_especie"));
  b.Imp(15, 5, b.juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}));
  b.Imp(16, 5, b.juntos({"ENDERECO", "BAIRRO"}));
  b.Imp(17, 5, b.juntos({"CEP", "CIDADE", "UF"}));
  // The client and representative codes are joined by "/" and right-aligned to column 77. When
  // both are empty, a lone "/" lands on column 77.
  b.ImpDireita(17, 77, b.texto("CODIGO_CLIENTE") + "/" + b.texto("CODIGO_REPRESENTANTE"));
}

}  // namespace

// This is the layout used by ex_imprime_boletos_nota_saida_bradesco.
const BoletoLayout kBoletoBradesco{pageSetup, items};

}  // namespace banking::printing

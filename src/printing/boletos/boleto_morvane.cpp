// The boleto form made for the customer firm Morvane. It prints with the page set-up the host left on its
// printer, and does not print the boleto number (it still stores it).

#include "platform/matrix/matrix_printer.h"
#include "printing/boletos/boleto.h"

namespace banking::printing {

namespace {

void items(Boleto& b) {
  b.Imp(2, 2, b.texto("CIDADE"));
  b.Imp(2, 62, b.data("DATA_VENCIMENTO"));
  b.Imp(6, 2, b.data("DATA_EMISSAO"));
  b.Imp(6, 14, b.texto("NUMERO_TITULO"));
  b.Imp(6, 30, "DUPL.");
  b.Imp(6, 39, "N");
  // The late charge per day: the daily rate times the amount.
  b.Imp(9, 36, moeda2(b.valor("MORA") * b.valor("VALOR")));
  b.ImpDireita(7, 71, numero2(b.valor("VALOR")));
  b.Imp(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO");
  b.Imp(12, 2, "NAO EFETUAR DEPOSITOS");
  b.Imp(16, 9, b.texto("NOME_CGC_CLIENTE"));
  b.Imp(17, 9, b.juntos({"ENDERECO", "BAIRRO"}));
  b.Imp(18, 9, b.juntos({"CEP", "CIDADE"}));
}

}  // namespace

const BoletoLayout kBoletoMorvane{nullptr, items};

}  // namespace banking::printing

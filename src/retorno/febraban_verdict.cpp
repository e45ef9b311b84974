/*
 * Decides a returned payment's verdict from its FEBRABAN first occurrence code and its date of
 * payment; veredito asks emAnaliseSeguranca before it reads the code, so a "BS" line leaves its
 * row without a verdict.
 */
#include "retorno/febraban_verdict.h"

namespace banking::retorno::febraban {

bool emAnaliseSeguranca(QStringView primeiraOcorrencia) {
  return primeiraOcorrencia == kAnaliseSeguranca;
}

void veredito(GridRow& row, const ReturnLine& line, Field primeiraOcorrencia, Field dataPagamento) {
  // The date is checked first, so an all-zero date keeps even "00" or "BD" from giving a verdict.
  if (line.text(dataPagamento) == u"00000000") return;
  const QString ocorrencia = line.text(primeiraOcorrencia);
  if (emAnaliseSeguranca(ocorrencia)) return;
  if (ocorrencia == kPago || ocorrencia == kAgendado) {
    row.text(Col::SITUACAO, QStringLiteral("OK"));
    row.number(Col::AGENDAMENTO, ocorrencia == kAgendado ? 1 : 0);
    row.date(Col::DATA_PAGAMENTO, line.date(dataPagamento));
  } else {
    row.text(Col::SITUACAO, QStringLiteral("REJEITADO"));
    row.number(Col::AGENDAMENTO, 0);
  }
}

}  // namespace banking::retorno::febraban

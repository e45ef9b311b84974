#pragma once

#include <QStringView>

#include "retorno/grid_row.h"
#include "retorno/return_line.h"

// The verdict of a returned payment from the FEBRABAN occurrence codes, for every reader whose layout takes
// them (the CNAB240 family): the first code and the date of payment decide it.
namespace banking::retorno::febraban {

// The first occurrence codes that decide a verdict.
inline constexpr QStringView kPago = u"00";              // paid
inline constexpr QStringView kAgendado = u"BD";          // scheduled
inline constexpr QStringView kAnaliseSeguranca = u"BS";  // under the bank's security analysis

// Whether the bank holds the payment under its security analysis. The bank never updates the return
// when the analysis ends, so the line has no verdict: listing it rejected would invite the clerk to pay a
// bill that may still be paid.
bool emAnaliseSeguranca(QStringView primeiraOcorrencia);

// Gives the grid row its verdict (SITUACAO, AGENDAMENTO, DATA_PAGAMENTO) from the line's first
// occurrence code and its date of payment:
//   - a date of payment of "00000000", or the first code "BS": no verdict, the three columns stay empty;
//   - "00": "OK", not scheduled, paid on that date; "BD": "OK", scheduled for that date;
//   - any other first code: "REJEITADO", not scheduled, no date.
// The date is read only for "00" and "BD"; one that is not a valid date then raises ConversionError.
void veredito(GridRow& row, const ReturnLine& line, Field primeiraOcorrencia, Field dataPagamento);

}  // namespace banking::retorno::febraban

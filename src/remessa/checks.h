#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/text/decimal.h"

// The checks of the validation pass that several layouts share. Each looks at what the layout writes for a
// payment row (the layout works that out: its amounts, its barcode) and logs the shared message for the row
// when it is wrong; a layout lists the ones that apply to it in its own order.
namespace banking::remessa {

class Run;
class PaymentRow;

namespace verificacao {

// Whether any of the amounts is negative as a bank file writes it (in whole cents, rounded half away from
// zero: -0.004 writes as 0 and is not negative).
bool algumValorNegativo(const std::vector<text::Decimal>& valores);

// Logs "O pagamento tem valor negativo ..." when any amount that the layout writes for the row is negative.
// Only written amounts count: a credit whose surcharges exceed its payment has a negative document value,
// but Segments A and B never carry that value, so the bank never sees it.
void valoresNegativos(Run& run, const PaymentRow& row, const std::vector<text::Decimal>& escritos);

// Logs "A leitura do código de barras ..." when the 44-position barcode that the layout writes for the row is
// not sound: not 44 digits, or a check digit that does not match the other 43 (a bank slip's by
// DigitoCodigoBarras, a utility bill's by modulo 10 or 11 as its third digit says). The bank would reject
// the payment days later.
void codigoBarras(Run& run, const PaymentRow& row, const QString& codigo);

// The same for a digitable line that the layout writes or reads the barcode from.
void linhaDigitavel(Run& run, const PaymentRow& row, const QString& linha);

// The clearing-house codes ("Código da Câmara Centralizadora") of the FEBRABAN CNAB240 family: 700 sends a
// credit as a DOC through COMPE, 018 as a TED through STR. DOCs ended on 29/02/2024, so a layout that
// chooses the code itself writes a TED as 018 whatever its amount: no value turns a TED into a DOC.
inline constexpr const char* kCamaraDoc = "700";
inline constexpr const char* kCamaraTed = "018";

// Whether the clearing-house code is the DOC's (700), whatever zeros or blanks surround it.
bool camaraDoc(const QString& codigoCamara);

// Logs "Pagamento por DOC não é mais aceito ..." when the layout would send the payment as a DOC (by its
// DOC modality, its DOC purpose or its clearing-house code: each layout says what makes a DOC). The batch
// then stops at the log gate instead of producing a file the bank refuses.
void docExtinto(Run& run, const PaymentRow& row, bool enviadoComoDoc);

// Logs the "campo excedido" message for each field of the record (start and width, as Record::overflows
// gives them) whose text is longer than its width for the row: the bank would read every later field of the
// record shifted.
void camposExcedidos(Run& run, const PaymentRow& row, const QString& registro,
                     const std::vector<std::pair<int, int>>& excedidos);

}  // namespace verificacao
}  // namespace banking::remessa

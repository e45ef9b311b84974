#pragma once

#include <QString>
#include <vector>

#include "remessa/generators/cnab240_records.h"

// The checks of the validation pass that the CNAB240 layouts share; each layout calls the ones it makes, in
// its own order.
namespace banking::remessa::cnab240 {

// The title number of a credit (modality 01, document type 01 or 03): its first 10 characters, without their
// first "-" and then their first "/", must be a whole number.
bool numeroTituloValido(const QString& numero);

// Whether a boleto's barcode data is there: the trimmed free field (NOSSO_NUMERO when the payee's bank is the
// text "237", CAMPO_LIVRE otherwise) longer than 4 characters, DIGITO_CODIGO_BARRA and CODIGO_INDICE filled.
bool dadosCodigoBarrasCompletos(const PaymentRow& row);

// Logs the barcode message when the barcode a Segment J (boleto) or Segment O (bill) writes for the row is
// not sound (its check digit, its length). `partesJ` says whether the boleto's parts are there at all: a
// barcode without them was reported already by the checks of its parts.
void verificarCodigoBarrasEscrito(Run& run, const PaymentRow& row, const Ctx& c, const QString& modalidade,
                                  bool partesJ);

// Logs the DARF Simples message when the gross revenue to divide the payment by is zero or missing.
void verificarReceitaBruta(Run& run, const PaymentRow& row, const QString& modalidade);

// Logs, for each field of the records a payment writes whose value is longer than the field (padding never
// cuts: the record would be longer than the bank reads it), which record and positions it is. `c` must name
// the payment's lote. A payment with a negative amount, logged already, is not looked at again.
void verificarTamanhos(Run& run, const PaymentRow& row, const Ctx& c,
                       const std::vector<const Registro*>& registros);

}  // namespace banking::remessa::cnab240

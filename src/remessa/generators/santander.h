#pragma once

#include <QString>

#include "remessa/generators/cnab240_lotes.h"

// Santander's payment file (bank 033): the FEBRABAN CNAB240 record structure with the bank's own records
// (santander_records), written by the shared lote machinery: the lote header with the lote's first payment,
// Segment B after every Segment A and every Segment N, Segment J-52 after every Segment J, the charges by
// expenses, interest, rebate and discount, and a file total that the file check compares with the batch's.
// Statements carry the tag 7990; the file's extension is ".TXT".
namespace banking::remessa::santander {

// The records a payment of a modality writes (none for a modality the layout does not write).
cnab240::Segmentos segmentos(const QString& modalidade);

// The lote layout version (lote header 014-016) of a modality: "031" for credits, "030" for boletos, "010"
// for tributes and utility bills; empty for a modality the layout does not write.
QString versaoLote(const QString& modalidade);

// Whether a payment of the modality goes to the bank as a DOC: its Segment A names the DOC's clearing house
// (018-020: 700), or its modality is DOC/TED ("03") without the TED's clearing house (018).
bool enviadoComoDoc(const QString& modalidade, const QString& codigoCompensacao);

}  // namespace banking::remessa::santander

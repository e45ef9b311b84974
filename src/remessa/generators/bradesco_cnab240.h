#pragma once

#include <QString>
#include <vector>

#include "remessa/record.h"

// Bradesco's version of the FEBRABAN CNAB240 payment file: the generic layout with Bradesco's header
// constants, its own Segments A, B and W, PIX payments (45 by key, 47 by bank data) with a PIX form of
// Segments J and J-52, and the tribute blocks of modalities 21 to 24 in Segment N.
namespace banking::remessa::bradesco240 {

// Where the fields of every record of the layout that differs from the generic one lie, for the check that
// they tile their records.
std::vector<RecordShape> recordShapes();

// The lote layout version (lote header 014-016) of a modality; `fgts` is PAGAMENTO_FGTS of the payment row
// read last. The account's bank plays no part.
QString versaoLote(const QString& modalidade, bool fgts);

// The clearing code of Segment A (018-020) of a payment to the payee's bank of a modality.
QString camaraCentralizadora(const QString& bancoFornecedor, const QString& modalidade);

}  // namespace banking::remessa::bradesco240

#pragma once

#include <QString>
#include <vector>

#include "remessa/record.h"

// Itaú's 240-position payment file: the CNAB240 structure (file header, one lote per pair of service type and
// payment form, file trailer) with Itaú's own segment contents, its E/M/A/D charges, a lote sum of document
// values for bills, boletos and tributes, and a lote trailer whose shape follows the kind of the lote's
// payments.
namespace banking::remessa::itau {

// Where the fields of every record of the layout lie, for the check that they tile their records.
std::vector<RecordShape> recordShapes();

// The payment forms the layout writes records for.
bool formaConhecida(const QString& modalidade);

}  // namespace banking::remessa::itau

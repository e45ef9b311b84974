#pragma once

#include <QString>
#include <vector>

#include "remessa/record.h"

namespace banking::remessa::pagfor {

// Where the fields of every record of the layout lie (header, the detail with each account block and each
// complementary-information block, trailer), for the check that they tile their records.
std::vector<RecordShape> recordShapes();

// The payee's account type in the complementary information of a DOC or TED: a stored "CC" (current) or
// "PP" (savings) as its number "01" or "02", anything else zero-filled to 2.
QString tipoContaDocTed(const QString& tipoConta);

// The title number of a credit in account with document type 01 or 03 as the document number carries it:
// its first 10 characters without their first "-" and then their first "/", trimmed; empty when what is
// left is not a whole number.
QString numeroDocumento(const QString& numeroTitulo);

}  // namespace banking::remessa::pagfor

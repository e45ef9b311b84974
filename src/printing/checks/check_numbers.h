#pragma once

#include <QStringList>

namespace banking::printing::checks {

// The number the next check of an account takes: the highest of its check numbers + 1, compared as
// numbers ("999" below "1000"); documents that are not all digits ("-", "12A") are not check numbers and
// count for nothing. 1 when the account has none.
qint64 proximoNumeroCheque(const QStringList& documentos);

// Whether a document is a check number: 1 to 10 digits.
bool ehNumeroCheque(const QString& documento);

}  // namespace banking::printing::checks

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "frame/host_return_screen.h"

namespace banking::host {

// Looks an export of the loaded module up by name; nullptr when the module does not export it.
using ExportResolver = std::function<QFunctionPointer(const char* name)>;

// The reader of the bank's return files: the export whose name the bank's row holds in
// RETORNO_PAGAMENTO_ELETRONICO. The name comes from the database, so only a name of the reader family
// ("ex_processar_retorno_" and lower-case letters, digits or underscores) that the module really exports is
// accepted. Raises banking::Error with a message for the user otherwise (no bank, no reader named, a name
// outside the family, a reader the module does not have).
ProcessarRetornoFn resolveReturnReader(QSqlDatabase& db, qint64 codigoBanco, const ExportResolver& resolve);

// Whether a name belongs to the reader family.
bool isReturnReaderName(const QString& name);

}  // namespace banking::host

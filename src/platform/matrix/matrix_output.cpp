/*
 * Writes a closed report to a file as ESC/P bytes or plain text, chosen by the format given at
 * construction.
 */
#include "platform/matrix/matrix_output.h"

#include <QSaveFile>

#include "platform/error.h"
#include "platform/matrix/escp_writer.h"
#include "platform/matrix/text_writer.h"

namespace banking::matrix {

bool FileOutput::deliver(const Document& document) {
  const QByteArray bytes = format_ == MatrixFormat::EscP ? escpBytes(document) : plainText(document);
  QSaveFile file(path_);
  // Nothing replaces the target until commit succeeds; a failed open, short write or commit raises
  // Error.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw Error(QStringLiteral("Não foi possível gravar o arquivo de impressão %1: %2")
                    .arg(path_, file.errorString()));
  return true;
}

}  // namespace banking::matrix

/*
 * Renders each document as plain text or ESC/P bytes, by the format given, into one file: the
 * first call truncates it and later calls append.
 */
#include "platform/matrix/appending_file_output.h"

#include <QFile>

#include "platform/error.h"
#include "platform/matrix/escp_writer.h"
#include "platform/matrix/text_writer.h"

namespace banking::matrix {

bool AppendingFileOutput::deliver(const Document& document) {
  const bool text = format_ == MatrixFormat::Text;
  QByteArray bytes = text ? plainText(document) : escpBytes(document);
  // Only text needs the separating form feed, as escpBytes already ends every page with one.
  if (written_ && text) bytes.prepend('\f');
  QFile file(path_);
  const QIODevice::OpenMode mode = written_ ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
  if (!file.open(mode) || file.write(bytes) != bytes.size() || !file.flush())
    throw Error(QStringLiteral("O arquivo %1 não pôde ser gravado: %2").arg(path_, file.errorString()));
  // Set only after a full write, so a failed first write leaves the next call still truncating.
  written_ = true;
  return true;
}

}  // namespace banking::matrix

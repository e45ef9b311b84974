#include "retorno/return_file.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <vector>

#include "platform/error.h"

namespace banking::retorno {

qint64 countReturnLines(const QString& path) {
  // Only a regular file: a folder cannot be read, and a device or a pipe could be read for ever.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile())
    throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: não é um arquivo comum.").arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString()));
  std::vector<char> block(256 * 1024);
  qint64 lines = 0;
  qint64 lineLength = 0;  // bytes of the line being counted so far
  for (;;) {
    const qint64 read = file.read(block.data(), qint64(block.size()));
    if (read < 0) throw Error(QStringLiteral("Erro ao ler o arquivo %1: %2").arg(path, file.errorString()));
    if (read == 0) break;
    const char* at = block.data();
    const char* const end = at + read;
    while (at < end) {
      const void* newline = std::memchr(at, '\n', std::size_t(end - at));
      const char* stop = newline ? static_cast<const char*>(newline) : end;
      lineLength += stop - at;
      if (lineLength > kLongestReturnLine + 1)  // + 1: the CR before the LF
        throw Error(QStringLiteral("O arquivo %1 não é um arquivo retorno: a linha %2 tem mais de %3 "
                                   "caracteres.")
                        .arg(path)
                        .arg(lines + 1)
                        .arg(kLongestReturnLine));
      if (!newline) break;
      ++lines;
      lineLength = 0;
      at = stop + 1;
    }
  }
  return lineLength > 0 ? lines + 1 : lines;
}

}  // namespace banking::retorno

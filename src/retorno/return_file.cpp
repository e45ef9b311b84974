/*
 * Checks the shape of a return file before and while it is read, and builds the messages for when
 * it is wrong. countReturnLines streams the raw bytes in fixed blocks to count lines the way the
 * line reader splits them, and refuses any line longer than kLongestReturnLine. The other
 * functions clean or inspect the first line, or build Portuguese messages naming the file. Nothing
 * here keeps state: the reader calls countReturnLines before opening the file, dropByteOrderMark
 * on the first line, and a message builder where a check fails.
 */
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
  // A path that does not exist passes this test, so open() fails on it and its error string says
  // why.
  if (info.exists() && !info.isFile())
    throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: não é um arquivo comum.").arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString()));
  // Memory stays at one 256 KiB block however long the file is; Unbuffered lets each read go
  // straight into that block.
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
      // lineLength carries across reads, so a line split between two blocks is checked whole: 200
      // bytes at one block's end plus 100 at the next's start count as 300.
      const void* newline = std::memchr(at, '\n', std::size_t(end - at));
      const char* stop = newline ? static_cast<const char*>(newline) : end;
      lineLength += stop - at;
      if (lineLength > kLongestReturnLine + 1)  // + 1: the CR before the LF
        throw Error(QStringLiteral("O arquivo %1 não é um arquivo retorno: a linha %2 tem mais de %3 "
                                   "caracteres.")
                        .arg(path)
                        .arg(lines + 1)
                        .arg(kLongestReturnLine));
      // No LF in the rest of the block: the line continues in the next read, with its length kept.
      if (!newline) break;
      ++lines;
      lineLength = 0;
      at = stop + 1;
    }
  }
  // A last line without LF still counts: "A\nB" counts one line at the LF and adds one for "B",
  // giving 2, while "A\n" gives 1.
  return lineLength > 0 ? lines + 1 : lines;
}

void dropByteOrderMark(QString& firstLine) {
  if (firstLine.startsWith(QStringView(u"\u00EF\u00BB\u00BF"))) firstLine.remove(0, 3);
}

bool isBlankLine(QStringView line) {
  // Any character above U+0020 makes the line a record; an empty line is blank.
  for (const QChar c : line)
    if (c.unicode() > 0x20) return false;
  return true;
}

// Takes the first reason that fits, in this order: a two-byte text, then a CR inside the line,
// otherwise a header that does not match the layout.
QString notAReturnMessage(const QString& path, const QString& layout, QStringView firstLine) {
  QString reason;
  // A text of two bytes a character starts with its mark (FF FE or FE FF) or holds NULs; so does noise.
  if (firstLine.startsWith(QStringView(u"\u00FF\u00FE")) ||
      firstLine.startsWith(QStringView(u"\u00FE\u00FF")) || firstLine.contains(QChar(0)))
    reason = QStringLiteral("não é um arquivo texto de um byte por caractere (é binário, ou UTF-16)");
  else if (hasInnerCarriageReturn(firstLine))
    reason = QStringLiteral("as linhas terminam só com CR, e as de um arquivo retorno terminam com CR LF");
  else
    reason = QStringLiteral("a linha 1 não é o header de arquivo do layout");
  return QStringLiteral(
             "O arquivo %1 não é um arquivo retorno %2: %3. Nenhuma linha foi lida; confira o "
             "arquivo e o banco escolhido.")
      .arg(path, layout, reason);
}

QString emptyFileMessage(const QString& path) {
  return QStringLiteral("O arquivo retorno %1 está vazio. Nenhuma linha foi lida.").arg(path);
}

QString incompleteFileMessage(const QString& path, qint64 lastLine) {
  return QStringLiteral(
             "O arquivo retorno %1 está incompleto: termina na linha %2 sem o trailer de arquivo "
             "(foi cortado na transferência?). As linhas lidas estão na grade para conferência, "
             "mas o retorno não pode ser processado; peça ao banco o arquivo completo.")
      .arg(path)
      .arg(lastLine);
}

QString innerCarriageReturnMessage(const QString& path, qint64 line) {
  return QStringLiteral(
             "Arquivo retorno %1, linha %2: a linha tem um CR no meio, e as linhas de um arquivo "
             "retorno terminam com CR LF; o que foi lido como uma linha pode conter vários "
             "registros.")
      .arg(path)
      .arg(line);
}

}  // namespace banking::retorno

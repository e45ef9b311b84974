#include "platform/text/cp1252_file.h"

#include <QFileInfo>

#include <cstring>

#include "platform/error.h"

namespace banking::text {

namespace {

// Large enough that the operating system sees few calls, small enough to stay in cache.
constexpr qsizetype kBlockSize = 256 * 1024;

}  // namespace

// ---- TextFileWriter ----

TextFileWriter::~TextFileWriter() {
  try {
    close();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not throw
  }
}

void TextFileWriter::open(const QString& path) {
  close();
  path_ = path;
  file_.setFileName(path);
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, file_.errorString()));
  }
  buffer_.clear();
  buffer_.reserve(kBlockSize + 1024);
}

bool TextFileWriter::create(const QString& path) {
  close();
  path_ = path;
  file_.setFileName(path);
  if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    if (QFileInfo::exists(path)) return false;
    throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, file_.errorString()));
  }
  buffer_.clear();
  buffer_.reserve(kBlockSize + 1024);
  return true;
}

void TextFileWriter::writeLine(QStringView line) {
  if (!file_.isOpen()) {
    throw Error(QStringLiteral("O arquivo %1 não está aberto para gravação").arg(path_));
  }
  appendWindows1252(line, buffer_);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kBlockSize) flushBuffer();
}

void TextFileWriter::close() {
  if (!file_.isOpen()) return;
  try {
    flushBuffer();
    if (!file_.flush()) {
      throw Error(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(path_, file_.errorString()));
    }
  } catch (...) {
    file_.close();
    throw;
  }
  file_.close();
}

void TextFileWriter::flushBuffer() {
  if (buffer_.isEmpty()) return;
  const qint64 written = file_.write(buffer_);
  if (written != buffer_.size()) {
    buffer_.resize(0);
    throw Error(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(path_, file_.errorString()));
  }
  buffer_.resize(0);  // keeps the capacity for the next block
}

// ---- TextFileReader ----

void TextFileReader::open(const QString& path) {
  close();
  path_ = path;
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file_.errorString()));
  }
  buffer_.clear();
  position_ = 0;
  end_ = 0;
  atEnd_ = false;
  lineNumber_ = 0;
}

bool TextFileReader::fill() {
  if (atEnd_) return false;
  // Keep the unread tail at the start of the same buffer and read the next block behind it: no new
  // buffer per block (fresh memory costs the system a page fault per page on first touch).
  const qsizetype kept = end_ - position_;
  if (kept > 0 && position_ > 0)
    std::memmove(buffer_.data(), buffer_.constData() + position_, std::size_t(kept));
  position_ = 0;
  end_ = kept;
  if (buffer_.size() < kept + kBlockSize) buffer_.resize(kept + kBlockSize);
  const qint64 read = file_.read(buffer_.data() + kept, kBlockSize);
  if (read < 0) throw Error(QStringLiteral("Erro ao ler o arquivo %1: %2").arg(path_, file_.errorString()));
  end_ = kept + read;
  if (read == 0) atEnd_ = true;
  return read > 0;
}

bool TextFileReader::readLine(QString& line) {
  if (!file_.isOpen()) {
    throw Error(QStringLiteral("O arquivo %1 não está aberto para leitura").arg(path_));
  }
  qsizetype searchFrom = position_;
  for (;;) {
    const char* begin = buffer_.constData();
    const void* newline = std::memchr(begin + searchFrom, '\n', static_cast<std::size_t>(end_ - searchFrom));
    if (newline != nullptr) {
      const qsizetype end = static_cast<const char*>(newline) - begin;
      qsizetype length = end - position_;
      if (length > 0 && begin[end - 1] == '\r') --length;
      fromWindows1252(QByteArrayView(begin + position_, length), line);
      position_ = end + 1;
      ++lineNumber_;
      return true;
    }
    const qsizetype scanned = end_ - position_;
    if (!fill()) break;
    searchFrom = scanned;  // fill() moved the unread bytes to the start
  }
  // End of file: what is left is a last line without line end.
  if (position_ >= end_) return false;
  fromWindows1252(QByteArrayView(buffer_.constData() + position_, end_ - position_), line);
  position_ = end_;
  ++lineNumber_;
  return true;
}

void TextFileReader::close() {
  file_.close();
  buffer_.clear();
  position_ = 0;
  end_ = 0;
  atEnd_ = false;
}

}  // namespace banking::text

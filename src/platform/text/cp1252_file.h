#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include "platform/text/cp1252.h"

namespace banking::text {

// Writes a bank text file: Windows-1252, one byte per character, every line ended by CR LF. Lines are
// gathered in a buffer and written in large blocks. Every failure throws banking::Error naming the file.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  ~TextFileWriter();  // closes, swallowing any error: call close() to see it
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Creates the file, or empties it when it exists. A file already open is closed first.
  // Creates the file only when no file of that name exists, atomically: false when one does (another
  // process may have just created it), and nothing is touched then.
  bool create(const QString& path);
  void open(const QString& path);

  // Encodes the line (see toWindows1252) and appends it with CR LF.
  void writeLine(QStringView line);

  // Writes what is buffered and closes the file. Does nothing when nothing is open.
  void close();

  bool isOpen() const { return file_.isOpen(); }
  QString path() const { return path_; }

 private:
  void flushBuffer();

  QFile file_;
  QString path_;
  QByteArray buffer_;
};

// Reads a bank text file line by line, in blocks, never the whole file at once. A line ends at LF, and a CR
// just before that LF is dropped, so both CR LF and LF files read the same; a CR anywhere else stays in the
// line. A last line without a line end is still a line. Bytes are decoded as Windows-1252, one character
// each. Every failure throws banking::Error naming the file.
class TextFileReader {
 public:
  TextFileReader() = default;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Opens the file for reading; a file already open is closed first.
  void open(const QString& path);

  // The next line without its line end; false (and `line` left alone) at the end of the file.
  bool readLine(QString& line);

  // 1-based number of the last line read; 0 before the first.
  int lineNumber() const { return lineNumber_; }

  void close();

  bool isOpen() const { return file_.isOpen(); }
  QString path() const { return path_; }

 private:
  // Reads the next block after what is left in the buffer; false at the end of the file.
  bool fill();

  QFile file_;
  QString path_;
  QByteArray buffer_;
  qsizetype position_ = 0;  // start of the unread bytes in buffer_
  qsizetype end_ = 0;       // end of the bytes read into buffer_ (its size is its room)
  bool atEnd_ = false;
  int lineNumber_ = 0;
};

}  // namespace banking::text

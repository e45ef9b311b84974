#pragma once

#include <QString>
#include <QStringView>

namespace banking::retorno {

// The longest line a return file may have. Bank records are a few hundred characters; a longer "line" means
// the file is not a text file of records (a binary file, or one without line ends), and reading it line by
// line would hold all of it in memory.
inline constexpr qint64 kLongestReturnLine = 64 * 1024;

// The number of lines of a return file, counted on its bytes as the line reader splits them (a line ends at
// LF; a last line without one still counts). Raises banking::Error naming the file when it cannot be opened
// or read, and when a line is longer than kLongestReturnLine.
qint64 countReturnLines(const QString& path);

// What the shared steps check of a return file's shape, whatever its layout: it starts with the layout's
// file header, every line ended by CR LF (or LF), and ends with the layout's file trailer. A file that does
// not start right is refused before anything is read; one that does not end right was cut short, and its
// rows must not be processed.

// Drops a UTF-8 byte order mark (as Windows-1252 decodes it) from the start of the first line: some transfer
// tools put one before an otherwise plain file, and the header's positions count from after it.
void dropByteOrderMark(QString& firstLine);

// Whether a line holds no record: blanks and control characters only (a last empty line, an end-of-file
// mark).
bool isBlankLine(QStringView line);

// Whether a line still holds a carriage return: the file's lines end with CR alone (or mix line ends), so
// what was read as one line holds several records.
inline bool hasInnerCarriageReturn(QStringView line) {
  return line.contains(u'\r');
}

// The message for a file whose first line is not the file header of `layout`, with the likeliest reason.
QString notAReturnMessage(const QString& path, const QString& layout, QStringView firstLine);
// The message for a file with no line at all.
QString emptyFileMessage(const QString& path);
// The message for a file whose last record, at `lastLine`, is not its file trailer.
QString incompleteFileMessage(const QString& path, qint64 lastLine);
// The message for a line, after the first, that holds a carriage return.
QString innerCarriageReturnMessage(const QString& path, qint64 line);

}  // namespace banking::retorno

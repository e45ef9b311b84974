#pragma once

#include <QString>

namespace banking::retorno {

// The longest line a return file may have. Bank records are a few hundred characters; a longer "line" means
// the file is not a text file of records (a binary file, or one without line ends), and reading it line by
// line would hold all of it in memory.
inline constexpr qint64 kLongestReturnLine = 64 * 1024;

// The number of lines of a return file, counted on its bytes as the line reader splits them (a line ends at
// LF; a last line without one still counts). Raises banking::Error naming the file when it cannot be opened
// or read, and when a line is longer than kLongestReturnLine.
qint64 countReturnLines(const QString& path);

}  // namespace banking::retorno

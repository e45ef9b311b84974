#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace banking::text {

// Windows-1252, the one-byte code page of the bank files, in both directions. Both conversions keep one
// character per byte, so a record's length in characters is its length in bytes.

// Every character becomes one byte; a character the code page cannot represent becomes '?'. A surrogate
// pair (an emoji, say) is one character to the user and becomes one '?'.
QByteArray toWindows1252(QStringView text);

// The same appended to `out`: for writers that gather many lines in one buffer.
void appendWindows1252(QStringView text, QByteArray& out);

// Every byte becomes one character. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the C1 control characters of the same value, and toWindows1252 writes those back.
QString fromWindows1252(QByteArrayView bytes);

// The same into `out`, reusing its storage: for readers that decode line after line.
void fromWindows1252(QByteArrayView bytes, QString& out);

}  // namespace banking::text

#pragma once

#include <QByteArray>
#include <QString>

#include "platform/matrix/page.h"

namespace banking::matrix {

// A composed report as Epson ESC/P bytes for a dot-matrix printer:
//   ESC @                     reset
//   ESC 2 | ESC 0             six | eight lines per inch
//   ESC C n                   page length of n lines (ESC C NUL m, m inches, past 127 lines)
//   pitch of the report       10: ESC P DC2, 12: ESC M DC2, 17: ESC P SI, 20: ESC M SI
// then every page: its lines up to the last one with text, each ended by CR LF, and a form feed (FF).
// Within a line each stretch of characters of one style is placed at its column with ESC $ nL nH (the
// distance from the left margin in 1/60 inch) where the head is not already there, preceded by the pitch
// switch above and ESC E / ESC F (bold on / off) where the style changes.
QByteArray escpBytes(const Document& document);

// The bytes of a text for the printer's standard character table: plain ASCII, accented letters without
// their accents, anything else '?'.
QByteArray printerText(const QString& text);

}  // namespace banking::matrix

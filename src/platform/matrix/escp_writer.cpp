/*
 * Turns a laid-out document into bytes for an ESC/P dot-matrix printer. escpBytes resets the
 * printer, sets line spacing, page length and the default pitch, then writes each page up to its
 * last used line and ends it with a form feed. writeLine carries the current style across lines
 * and pages, so pitch and bold codes go out only when a cell's style changes. Characters outside
 * ASCII are reduced to a plain letter or '?'.
 */
#include "platform/matrix/escp_writer.h"

#include <cmath>

#include "platform/text/normalise.h"

namespace banking::matrix {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;   // condensed on
constexpr char DC2 = 0x12;  // condensed off
constexpr char FF = 0x0C;

void selectPitch(QByteArray& out, int pitch) {
  // 12 and 20 characters per inch are elite (ESC M), 10 and 17 pica (ESC P); 17 and 20 are those two
  // condensed.
  const bool elite = pitch == 12 || pitch == 20;
  const bool condensed = pitch == 17 || pitch == 20;
  out.append(ESC).append(elite ? 'M' : 'P');
  out.append(condensed ? SI : DC2);
}

void pageLength(QByteArray& out, const Document& document) {
  out.append(ESC).append('C');
  // ESC C n gives the length in lines up to 127; longer pages use ESC C 0 n in inches, rounded up
  // and capped at 22, e.g. 140 lines at 8 per inch: (140 + 7) / 8 = 18.
  if (document.lines <= 127) {
    out.append(char(document.lines));
    return;
  }
  const int lpi = linesPerInch(document.spacing);
  const int inches = std::min((document.lines + lpi - 1) / lpi, 22);
  out.append(char(0)).append(char(inches));
}

char asciiOf(QChar c) {
  if (c.unicode() < 0x80) return char(c.unicode());
  QString plain = text::RemoveAcentos(QString(c));
  if (plain.size() == 1 && plain[0].unicode() < 0x80) return char(plain[0].unicode());
  // Canonical decomposition puts the base letter first, as 'ç' gives 'c' and a combining cedilla.
  plain = QString(c).normalized(QString::NormalizationForm_D);
  if (!plain.isEmpty() && plain[0].unicode() < 0x80) return char(plain[0].unicode());
  return '?';
}

// Writes one page line: each stretch of written cells, moving the head and switching the style as needed.
void writeLine(QByteArray& out, const QVector<Cell>& cells, CharStyle& current) {
  int head = 0;
  for (const Cell& cell : cells) {
    // Unwritten cells leave a gap that the next written cell crosses with an absolute move.
    if (!cell.written()) continue;
    if (cell.style.pitch != current.pitch) selectPitch(out, cell.style.pitch);
    if (cell.style.bold != current.bold) out.append(ESC).append(cell.style.bold ? 'E' : 'F');
    current = cell.style;
    if (cell.x != head) {
      // ESC $ takes an absolute position in sixtieths of an inch, low byte first: half an inch is
      // 30 dots, sent as 30 and 0.
      const int dots = int(std::lround(double(cell.x) * 60 / kUnitsPerInch));
      out.append(ESC).append('$').append(char(dots & 0xFF)).append(char(dots >> 8));
    }
    out.append(asciiOf(cell.ch));
    // The head is left where an adjacent next cell would start, so consecutive cells send no move.
    head = cell.x + characterWidth(cell.style.pitch);
  }
  out.append("\r\n");
}

}  // namespace

QByteArray printerText(const QString& text) {
  QByteArray out;
  for (QChar c : text) out.append(asciiOf(c));
  return out;
}

QByteArray escpBytes(const Document& document) {
  QByteArray out;
  out.append(ESC).append('@');
  // ESC 0 spaces lines an eighth of an inch apart, ESC 2 a sixth.
  out.append(ESC).append(document.spacing == QteLPP::Oito ? '0' : '2');
  pageLength(out, document);
  // Not bold, as the ESC @ reset leaves the printer.
  CharStyle current{document.defaultPitch(), false};
  selectPitch(out, current.pitch);
  for (const Page& page : document.pages) {
    const int last = page.lastUsedLine();
    for (int line = 1; line <= last; ++line) writeLine(out, page.cells(line), current);
    out.append(FF);
  }
  return out;
}

}  // namespace banking::matrix

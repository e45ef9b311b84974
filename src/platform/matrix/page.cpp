/*
 * Stores each page as one row of cells per line, grown only as far as text has reached. Each cell
 * keeps its character, its style and its horizontal position in 1/1020 inch. The readers all see
 * the latest text written over each cell, since write overwrites earlier cells one per character.
 */
#include "platform/matrix/page.h"

#include <algorithm>

#include "platform/error.h"

namespace banking::matrix {

namespace {

// Characters that would move the print head or talk to the printer print as blanks; characters outside
// the basic plane (two UTF-16 units) as one question mark each unit.
QChar printable(QChar c) {
  if (c.isSurrogate()) return u'?';
  if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) return u' ';
  return c;
}

}  // namespace

Page::Page(int lines, int columns, int defaultPitch)
    : lines_(lines), columns_(columns), defaultPitch_(defaultPitch), cells_(lines) {}

void Page::write(int line, int column, const QString& text, CharStyle style) {
  if (line < 1 || line > lines_)
    throw Error(
        QStringLiteral("Linha %1 fora da página de impressão (linhas 1 a %2).").arg(line).arg(lines_));
  column = std::max(column, 1);
  // The characters of this pitch that fit between the column and the right edge of the page.
  const qsizetype room = qsizetype(columns_ - column + 1) * style.pitch / defaultPitch_;
  const qsizetype count = std::min<qsizetype>(text.size(), std::max<qsizetype>(room, 0));
  if (count == 0) return;
  QVector<Cell>& cells = cells_[line - 1];
  const qsizetype first = column - 1;
  // Rows grow only to the end of the text; cells between the old end and the new column stay
  // unwritten (x = -1).
  if (cells.size() < first + count) cells.resize(first + count);
  // The start is counted in default-pitch widths, and each character then advances by its own
  // pitch's width: column 3 at 10 cpi begins at 204, and 12 cpi characters follow every 85.
  const int start = (column - 1) * characterWidth(defaultPitch_);
  for (qsizetype i = 0; i < count; ++i)
    cells[first + i] = Cell{printable(text[i]), style, start + int(i) * characterWidth(style.pitch)};
}

const QVector<Cell>& Page::row(int line) const {
  // A shared empty row for lines outside the page, so the readers return blanks or nothing instead
  // of raising.
  static const QVector<Cell> none;
  if (line < 1 || line > lines_) return none;
  return cells_[line - 1];
}

const QVector<Cell>& Page::cells(int line) const {
  return row(line);
}

QString Page::text(int line) const {
  QString out;
  for (const Cell& cell : row(line)) out.append(cell.ch);
  while (out.endsWith(u' ')) out.chop(1);
  return out;
}

QString Page::textAt(int line, int column, int length) const {
  const QVector<Cell>& cells = row(line);
  QString out;
  for (int i = column - 1; i < column - 1 + length; ++i)
    out.append(i >= 0 && i < cells.size() ? cells[i].ch : QChar(u' '));
  return out;
}

CharStyle Page::styleAt(int line, int column) const {
  const QVector<Cell>& cells = row(line);
  if (column < 1 || column > cells.size() || !cells[column - 1].written()) return CharStyle{defaultPitch_};
  return cells[column - 1].style;
}

int Page::lastUsedLine() const {
  for (int line = lines_; line >= 1; --line)
    for (const Cell& cell : cells_[line - 1])
      if (cell.written()) return line;
  return 0;
}

bool Document::hasContent() const {
  return std::any_of(pages.begin(), pages.end(), [](const Page& p) { return !p.isEmpty(); });
}

QString Document::formatText() const {
  return QStringLiteral("%1 linhas x %2 colunas, %3 linhas por polegada, %4 caracteres por polegada")
      .arg(lines)
      .arg(columns)
      .arg(linesPerInch(spacing))
      .arg(defaultPitch());
}

}  // namespace banking::matrix

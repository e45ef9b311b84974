#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "platform/matrix/fonts.h"

namespace banking::matrix {

// One character position of a line: the character, its style and where it lands on paper (in 1/1020 inch
// from the left margin; -1 while nothing was written there).
struct Cell {
  QChar ch = u' ';
  CharStyle style;
  int x = -1;

  bool written() const { return x >= 0; }
};

// A page of a dot-matrix report: a grid of lines and columns. A text starts at the column it is given
// (columns counted in the report's default pitch) and takes one cell per character in its own style.
// What would pass the right edge of the page is cut there, never wrapped: a compressed text fits more
// characters than the columns left, since its characters are narrower. A later text overwrites the cells of
// an earlier one.
class Page {
 public:
  Page(int lines, int columns, int defaultPitch);

  int lineCount() const { return lines_; }
  int columnCount() const { return columns_; }
  int defaultPitch() const { return defaultPitch_; }

  // Writes the text at a 1-based line and column. A column before the first one starts the text at the
  // first column, whole; control characters print as blanks. Raises banking::Error for a line outside the
  // page.
  void write(int line, int column, const QString& text, CharStyle style);

  // The cells of a line, as far as anything was written.
  const QVector<Cell>& cells(int line) const;
  // The line as text: its characters in cell order, blanks where nothing was written, without trailing
  // blanks.
  QString text(int line) const;
  // `length` characters of a line from a column (blanks where nothing was written).
  QString textAt(int line, int column, int length) const;
  // The style of the character at a line and column (the default style where nothing was written).
  CharStyle styleAt(int line, int column) const;

  // The last line that holds a written character; 0 for an empty page.
  int lastUsedLine() const;
  bool isEmpty() const { return lastUsedLine() == 0; }

 private:
  const QVector<Cell>& row(int line) const;

  int lines_;
  int columns_;
  int defaultPitch_;
  QVector<QVector<Cell>> cells_;
};

// A composed report: its page format and its pages.
struct Document {
  int lines = 66;
  int columns = 80;
  FonteTamanho defaultSize = FonteTamanho::S10cpp;
  QteLPP spacing = QteLPP::Seis;
  QList<Page> pages;

  int defaultPitch() const { return charactersPerInch(defaultSize); }
  bool hasContent() const;
  // "24 linhas x 82 colunas, 6 linhas por polegada, 12 caracteres por polegada"
  QString formatText() const;
};

}  // namespace banking::matrix

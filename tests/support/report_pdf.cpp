/*
 * Finds the printed detail rows of a banded report on a PDF page. columnSpan turns column widths
 * in millimetres into edges in points. printedRows slices the page's lines into rows and then cuts
 * each row into cells with wordsBetween.
 */
#include "support/report_pdf.h"

#include <gtest/gtest.h>

namespace banking::testing {

std::pair<double, double> columnSpan(const report::Report& report, int column) {
  // Edges run from the margin across the widths of the preceding columns. For example, with a 10
  // mm margin and widths 30 and 40, column 1 spans 40-80 mm, which is about 113.4-226.8 points.
  double left = report::Report::kMargin;
  for (int c = 0; c < column; ++c) left += report.columns[c].width;
  return {pointsFromMillimetres(left), pointsFromMillimetres(left + report.columns[column].width)};
}

QList<QStringList> printedRows(const PdfPage& page, const report::Report& report) {
  const QList<PdfLine> lines = page.lines();
  QStringList titles;
  for (const report::Column& c : report.columns)
    if (!c.caption.isEmpty()) titles << c.caption;
  const QString captions = titles.join(QLatin1Char(' '));
  qsizetype first = 0;
  while (first < lines.size() && !lines[first].text.contains(captions)) ++first;
  QList<QStringList> rows;
  QList<PdfLine> current;
  const auto flush = [&] {
    if (current.isEmpty()) return;
    PdfPage rowWords{page.size, {}};
    for (const PdfLine& l : current) rowWords.words << l.words;
    QStringList cells;
    for (int c = 0; c < report.columns.size(); ++c) {
      const auto [left, right] = columnSpan(report, c);
      cells << wordsBetween(rowWords, left, right);
    }
    rows << cells;
    current.clear();
  };
  const double firstColumnRight = columnSpan(report, 0).second;
  for (qsizetype l = first + 1; l < lines.size(); ++l) {
    // The line with the page label ends the detail area.
    if (lines[l].text.contains(report.pageLabel)) break;
    // A line whose first word ends within the first column starts a new row, and any other line
    // continues the row above it.
    if (lines[l].words.first().box.right() <= firstColumnRight) flush();
    current << lines[l];
  }
  flush();
  return rows;
}

QList<PdfPage> writeAndRead(report::Report& report, const QString& path) {
  report.writePdf(path);
  return readPdfWords(path);
}

}  // namespace banking::testing

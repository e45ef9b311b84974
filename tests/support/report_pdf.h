#pragma once

#include <QList>
#include <QStringList>
#include <utility>

#include "platform/report/report.h"
#include "support/pdf_words.h"

namespace banking::testing {

// Reading a banded report (platform/report) back from its PDF.

// A column's left and right edges on the sheet, in points.
std::pair<double, double> columnSpan(const report::Report& report, int column);

// The detail rows of one page as printed: the lines between the line of column titles and the page footer, a
// new row at every line with a word in the first column, each cell the words inside its column in reading
// order (the lines of a wrapped text joined by spaces).
QList<QStringList> printedRows(const PdfPage& page, const report::Report& report);

// Writes the report as a PDF and reads its pages back; the test fails when the PDF cannot be read.
QList<PdfPage> writeAndRead(report::Report& report, const QString& path);

}  // namespace banking::testing

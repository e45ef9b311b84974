#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/report/page.h"

class QPagedPaintDevice;

namespace banking::report {

// A column without a caption stands under the caption of the column before it, which runs on over it.
struct Column {
  QString caption;
  double width = 30;  // millimetres
  Align align = Align::Left;
};

// A banded page report on an A4 portrait sheet: a page header band (logo, title, heading lines), a column
// header band, one detail band per row and a page footer band (a fixed text, the print date and time, and
// the page number). A cell's text wraps inside its column and makes its row taller; a row never crosses the
// footer, it moves to the next page whole. Layout is separate from painting so that what lands on which
// page can be checked without a printer; the same pages are painted on a PDF writer, a printer or the
// preview.
class Report {
 public:
  virtual ~Report() = default;

  QString title;
  QImage logo;
  bool logoEnabled = true;
  QStringList headings;
  QList<Column> columns;  // wider together than the page, they are narrowed in proportion
  QList<QStringList> rows;
  QString footerText;
  QString printedAtText;  // e.g. "Emissão: 16/12/2026 10:30"
  QString pageLabel = QStringLiteral("Página:");
  QString emptyText;     // printed in the detail band when there are no rows
  double pointSize = 9;  // headings, column titles and rows

  // Runs once before the first layout of a print or preview (reports that load data or pictures late).
  virtual void beforePrint() {}

  // The pages of the report.
  virtual QList<Page> layout();
  void paint(QPagedPaintDevice& device);
  // Writes the report as a PDF file; raises banking::Error when the file cannot be written.
  void writePdf(const QString& path);
  // The report as plain text lines (title, headings, column titles, rows), for consoles and logs.
  QStringList textLines();

  static constexpr double kPageWidth = 210;
  static constexpr double kPageHeight = 297;
  static constexpr double kMargin = 10;

 protected:
  void prepare();

 private:
  bool prepared_ = false;
};

}  // namespace banking::report

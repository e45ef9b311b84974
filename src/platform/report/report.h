#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace banking::report {

enum class Align { Left, Center, Right };

struct Column {
  QString caption;
  double width = 30;  // millimetres
  Align align = Align::Left;
};

// One thing placed on a page, in millimetres from the page's top-left corner.
struct Item {
  enum class Kind { Text, Line, Image };
  Kind kind = Kind::Text;
  QRectF rect;
  QString text;
  Align align = Align::Left;
  bool bold = false;
  double pointSize = 9;
};

struct Page {
  QList<Item> items;
};

// A banded page report: a page header band (logo, title, heading lines), a column header band, one detail
// band per row and a page footer band (a fixed text, the print date and time, and the page number).
// Layout is separate from painting so that what lands on which page can be checked without a printer;
// the same pages are painted on a PDF writer, a printer or the preview.
class Report {
 public:
  virtual ~Report() = default;

  QString title;
  QImage logo;
  bool logoEnabled = true;
  QStringList headings;
  QList<Column> columns;
  QList<QStringList> rows;
  QString footerText;
  QString printedAtText;  // e.g. "Emissão: 16/12/2026 10:30"
  QString pageLabel = QStringLiteral("Página:");
  QString emptyText;  // printed in the detail band when there are no rows

  // Runs once before the first layout of a print or preview (reports that load data or pictures late).
  virtual void beforePrint() {}

  // The pages of the report on an A4 portrait sheet.
  QList<Page> layout();
  void paint(QPagedPaintDevice& device);
  // Writes the report as a PDF file; raises banking::Error when the file cannot be written.
  void writePdf(const QString& path);
  // The report as plain text lines (title, headings, column titles, rows), for consoles and logs.
  QStringList textLines();

  static constexpr double kPageWidth = 210;
  static constexpr double kPageHeight = 297;
  static constexpr double kMargin = 10;

 private:
  void prepare();
  bool prepared_ = false;
};

}  // namespace banking::report

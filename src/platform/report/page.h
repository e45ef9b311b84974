#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace banking::report {

enum class Align { Left, Center, Right };

// One thing placed on a page, in millimetres from the sheet's top-left corner. A text is one line, drawn in
// its rectangle at its type size in points; a line is a horizontal rule along the rectangle's top edge.
struct Item {
  enum class Kind { Text, Line, Image };
  Kind kind = Kind::Text;
  QRectF rect;
  QString text;
  Align align = Align::Left;
  bool bold = false;
  double pointSize = 9;
  QImage image;
};

struct Page {
  QList<Item> items;
};

// Paints laid-out pages on a PDF writer, a printer or the print preview: millimetres become the device's
// dots and type sizes stay in points, whatever the device's resolution. A text wider than its rectangle
// is cut with an ellipsis. Raises banking::Error when the device cannot be painted on.
void paintPages(const QList<Page>& pages, QPagedPaintDevice& device);

}  // namespace banking::report

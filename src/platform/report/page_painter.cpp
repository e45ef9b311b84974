#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/error.h"
#include "platform/report/page.h"
#include "platform/report/text_fit.h"

namespace banking::report {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kRuleWidth = 0.2;  // millimetres

// Millimetres on the sheet to the device's dots. The painter's origin is the corner of the printable
// area, which lies inside the sheet by the device's margins.
class SheetToDevice {
 public:
  explicit SheetToDevice(QPagedPaintDevice& device)
      : dotsX_(device.logicalDpiX() / kMillimetresPerInch),
        dotsY_(device.logicalDpiY() / kMillimetresPerInch),
        origin_(device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft()) {}

  QRectF rect(const QRectF& mm) const {
    return QRectF((mm.left() - origin_.x()) * dotsX_, (mm.top() - origin_.y()) * dotsY_, mm.width() * dotsX_,
                  mm.height() * dotsY_);
  }
  double length(double mm) const { return mm * dotsY_; }

 private:
  double dotsX_;
  double dotsY_;
  QPointF origin_;
};

Qt::Alignment horizontal(Align align) {
  switch (align) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

void paintText(QPainter& painter, QPaintDevice& device, const QRectF& target, const Item& item) {
  // The type size stays in points: the painter turns points into dots at the device's resolution.
  const QFont font = reportFont(item.pointSize, item.bold);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, &device);
  QString shown = item.text;
  if (metrics.horizontalAdvance(shown) > target.width())
    shown = metrics.elidedText(shown, Qt::ElideRight, target.width());
  painter.drawText(target, int(horizontal(item.align) | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

void paintImage(QPainter& painter, const QRectF& target, const QImage& image) {
  if (image.isNull()) return;
  // Keeps the picture's proportions inside its box, at the box's top-left corner.
  QSizeF size = image.size();
  size.scale(target.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(target.topLeft(), size), image);
}

}  // namespace

void paintPages(const QList<Page>& pages, QPagedPaintDevice& device) {
  QPainter painter(&device);
  if (!painter.isActive()) throw Error(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const SheetToDevice map(device);
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) device.newPage();
    for (const Item& item : pages[p].items) {
      const QRectF target = map.rect(item.rect);
      switch (item.kind) {
        case Item::Kind::Line:
          painter.setPen(QPen(Qt::black, map.length(kRuleWidth)));
          painter.drawLine(target.topLeft(), target.topRight());
          break;
        case Item::Kind::Image:
          paintImage(painter, target, item.image);
          break;
        case Item::Kind::Text:
          paintText(painter, device, target, item);
          break;
      }
    }
  }
  painter.end();
}

}  // namespace banking::report

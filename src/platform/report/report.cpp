#include "platform/report/report.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "platform/error.h"

namespace banking::report {

namespace {

constexpr double kRowHeight = 4.5;
constexpr double kHeadingHeight = 5;
constexpr double kTitleHeight = 9;
constexpr double kLogoWidth = 35;
constexpr double kLogoHeight = 15;
constexpr double kFooterHeight = 8;

Item text(QRectF rect, QString t, Align align = Align::Left, bool bold = false, double size = 9) {
  Item i;
  i.kind = Item::Kind::Text;
  i.rect = rect;
  i.text = std::move(t);
  i.align = align;
  i.bold = bold;
  i.pointSize = size;
  return i;
}

Item line(double y) {
  Item i;
  i.kind = Item::Kind::Line;
  i.rect = QRectF(Report::kMargin, y, Report::kPageWidth - 2 * Report::kMargin, 0);
  return i;
}

}  // namespace

void Report::prepare() {
  if (prepared_) return;
  prepared_ = true;
  beforePrint();
}

QList<Page> Report::layout() {
  prepare();
  const double left = kMargin;
  const double width = kPageWidth - 2 * kMargin;
  const double footerTop = kPageHeight - kMargin - kFooterHeight;

  QList<Page> pages;
  int nextRow = 0;
  do {
    Page page;
    double y = kMargin;
    // Page header band.
    if (logoEnabled && !logo.isNull()) {
      Item image;
      image.kind = Item::Kind::Image;
      image.rect = QRectF(left, y, kLogoWidth, kLogoHeight);
      page.items << image;
    }
    page.items << text(QRectF(left, y, width, kTitleHeight), title, Align::Center, true, 13);
    y += qMax(kTitleHeight, logoEnabled && !logo.isNull() ? kLogoHeight : 0.0) + 1;
    for (const QString& heading : headings) {
      page.items << text(QRectF(left, y, width, kHeadingHeight), heading);
      y += kHeadingHeight;
    }
    // Column header band.
    double x = left;
    for (const Column& c : columns) {
      page.items << text(QRectF(x, y, c.width, kRowHeight), c.caption, c.align, true);
      x += c.width;
    }
    y += kRowHeight;
    page.items << line(y);
    y += 1;
    // Detail bands.
    if (rows.isEmpty() && !emptyText.isEmpty())
      page.items << text(QRectF(left, y, width, kRowHeight), emptyText);
    while (nextRow < rows.size() && y + kRowHeight <= footerTop) {
      const QStringList& row = rows[nextRow++];
      x = left;
      for (int c = 0; c < columns.size(); ++c) {
        page.items << text(QRectF(x, y, columns[c].width, kRowHeight), c < row.size() ? row[c] : QString(),
                           columns[c].align);
        x += columns[c].width;
      }
      y += kRowHeight;
    }
    // Page footer band.
    page.items << line(footerTop);
    const QRectF footer(left, footerTop + 1, width, kRowHeight);
    page.items << text(footer, footerText, Align::Left, false, 8);
    page.items << text(footer, printedAtText, Align::Center, false, 8);
    page.items << text(footer, pageLabel + QLatin1Char(' ') + QString::number(pages.size() + 1), Align::Right,
                       false, 8);
    pages << page;
  } while (nextRow < rows.size());
  return pages;
}

void Report::paint(QPagedPaintDevice& device) {
  const QList<Page> pages = layout();
  QPainter painter(&device);
  if (!painter.isActive()) throw Error(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
  // Millimetres to device pixels, origin at the sheet's corner rather than the printable area's.
  painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
  const QRectF pageRect = device.pageLayout().paintRect(QPageLayout::Millimeter);
  painter.translate(-pageRect.left(), -pageRect.top());
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) device.newPage();
    for (const Item& item : pages[p].items) {
      switch (item.kind) {
        case Item::Kind::Line:
          painter.setPen(QPen(Qt::black, 0.2));
          painter.drawLine(QPointF(item.rect.left(), item.rect.top()),
                           QPointF(item.rect.right(), item.rect.top()));
          break;
        case Item::Kind::Image: {
          const QImage scaled =
              logo.scaled(item.rect.size().toSize() * 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
          QRectF target = item.rect;
          target.setSize(QSizeF(scaled.width() / 20.0, scaled.height() / 20.0));
          painter.drawImage(target, scaled);
          break;
        }
        case Item::Kind::Text: {
          QFont font(QStringLiteral("DejaVu Sans"));
          font.setPointSizeF(item.pointSize * 25.4 / 72.0);  // points expressed in millimetres
          font.setBold(item.bold);
          painter.setFont(font);
          painter.setPen(Qt::black);
          const QFontMetricsF metrics(font);
          const QString shown = metrics.elidedText(item.text, Qt::ElideRight, item.rect.width() - 0.5);
          const Qt::Alignment h = item.align == Align::Left    ? Qt::AlignLeft
                                  : item.align == Align::Right ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
          painter.drawText(item.rect, int(h | Qt::AlignVCenter), shown);
          break;
        }
      }
    }
  }
  painter.end();
}

void Report::writePdf(const QString& path) {
  {
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
      throw Error(
          QStringLiteral("Não foi possível gravar o relatório em %1: %2").arg(path, probe.errorString()));
  }
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(title);
  paint(writer);
}

QStringList Report::textLines() {
  prepare();
  QStringList out{title};
  out << headings;
  QStringList captions;
  for (const Column& c : columns) captions << c.caption;
  out << captions.join(QStringLiteral(" | "));
  for (const QStringList& row : rows) out << row.join(QStringLiteral(" | "));
  if (rows.isEmpty() && !emptyText.isEmpty()) out << emptyText;
  return out;
}

}  // namespace banking::report

/*
 * Lays out a tabular report on A4 pages in millimetres, then paints them or writes them to PDF.
 * Layout scales the column widths once, then builds each page from a header band, as many detail
 * rows as fit above the footer, and a footer with the page number. prepare calls beforePrint only
 * on the first of layout, paint, writePdf or textLines.
 */
#include "platform/report/report.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <cmath>

#include "platform/error.h"
#include "platform/report/text_fit.h"

namespace banking::report {

namespace {

constexpr double kTitlePointSize = 14;
constexpr double kFooterPointSize = 8;
constexpr double kLogoWidth = 35;
constexpr double kLogoHeight = 15;
constexpr double kLogoGap = 3;
constexpr double kCellPadding = 1;  // on either side of a cell's text, so neighbouring cells never touch
constexpr double kRowGap = 0.8;     // between the lines of two rows
constexpr double kBandGap = 1.5;    // around rules

Item text(const QRectF& rect, const QString& t, Align align, bool bold, double size) {
  Item i;
  i.kind = Item::Kind::Text;
  i.rect = rect;
  i.text = t;
  i.align = align;
  i.bold = bold;
  i.pointSize = size;
  return i;
}

Item rule(double y) {
  Item i;
  i.kind = Item::Kind::Line;
  // A rule spans the content width between the margins; its height is zero, since only its top
  // edge is drawn.
  i.rect = QRectF(Report::kMargin, y, Report::kPageWidth - 2 * Report::kMargin, 0);
  return i;
}

// One line of text cut to its box, unless empty.
void addLine(Page& page, const QRectF& rect, const QString& t, Align align, bool bold, double size) {
  // Empty texts add no item; others are elided to the box width in their own font.
  if (t.isEmpty()) return;
  page.items << text(rect, elideText(t, reportFont(size, bold), rect.width()), align, bold, size);
}

// Lays out the bands of a report page by page.
class Layout {
 public:
  explicit Layout(const Report& report)
      : r_(report),
        lineHeight_(lineHeight(report.pointSize)),
        footerLineHeight_(lineHeight(kFooterPointSize)),
        footerTop_(Report::kPageHeight - Report::kMargin - footerLineHeight_ - 2 * kBandGap) {
    double total = 0;
    for (const Column& c : r_.columns) total += qMax(0.0, c.width);
    // Negative widths count as 0. When the columns add up to more than the content width they
    // shrink in proportion, so a set totalling twice the content width has every column halved;
    // narrower sets keep their widths.
    const double scale = total > kContentWidth ? kContentWidth / total : 1;
    double x = Report::kMargin;
    for (const Column& c : r_.columns) {
      const double w = qMax(0.0, c.width) * scale;
      columnBoxes_ << QRectF(x, 0, w, 0);
      x += w;
    }
  }

  QList<Page> pages() {
    QList<Page> pages;
    int next = 0;
    // do-while makes at least one page even without rows, so the empty text, header and footer
    // still print.
    do {
      Page page;
      const double detailTop = header(page);
      // Rows taller than the whole detail band are cut to it, so that every row fits on a fresh page.
      const int maxLines = qMax(1, int(std::floor((footerTop_ - detailTop - kRowGap) / lineHeight_)));
      double y = detailTop;
      if (r_.rows.isEmpty())
        addLine(page, cellText(Report::kMargin, kContentWidth, y), r_.emptyText, Align::Left, false,
                r_.pointSize);
      bool placedOne = false;
      while (next < r_.rows.size()) {
        const QList<QStringList> cells = wrapRow(r_.rows[next], maxLines);
        qsizetype lines = 1;
        // The row takes as many lines as its tallest wrapped cell; an empty row still takes one.
        for (const QStringList& c : cells) lines = qMax(lines, c.size());
        const double height = double(lines) * lineHeight_ + kRowGap;
        // The first row on a page is always placed even if it overruns, so the loop cannot stall;
        // maxLines keeps it within the band anyway.
        if (placedOne && y + height > footerTop_) break;
        for (int c = 0; c < cells.size(); ++c)
          for (int l = 0; l < cells[c].size(); ++l)
            if (!cells[c][l].isEmpty())
              page.items << text(
                  cellText(columnBoxes_[c].left(), columnBoxes_[c].width(), y + double(l) * lineHeight_),
                  cells[c][l], r_.columns[c].align, false, r_.pointSize);
        y += height;
        placedOne = true;
        ++next;
      }
      footer(page, int(pages.size()) + 1);
      pages << page;
    } while (next < r_.rows.size());
    return pages;
  }

 private:
  static constexpr double kContentWidth = Report::kPageWidth - 2 * Report::kMargin;

  // The box of one line of a cell's text: inside the cell's padding, below half the row gap.
  QRectF cellText(double left, double width, double top) const {
    return QRectF(left + kCellPadding, top + kRowGap / 2, qMax(0.0, width - 2 * kCellPadding), lineHeight_);
  }

  QList<QStringList> wrapRow(const QStringList& row, int maxLines) const {
    QList<QStringList> cells;
    const QFont font = reportFont(r_.pointSize);
    for (int c = 0; c < r_.columns.size(); ++c) {
      // Missing trailing cells of a short row print as empty; cells beyond the columns are
      // ignored.
      const QString value = c < row.size() ? row[c] : QString();
      cells << wrapText(value, font, qMax(0.0, columnBoxes_[c].width() - 2 * kCellPadding), maxLines);
    }
    return cells;
  }

  // Page header band and column header band; returns where the detail band begins.
  double header(Page& page) const {
    const double left = Report::kMargin;
    double y = Report::kMargin;
    const double titleHeight = lineHeight(kTitlePointSize) + 2;
    const bool hasLogo = r_.logoEnabled && !r_.logo.isNull();
    double titleLeft = left;
    double bandHeight = titleHeight;
    if (hasLogo) {
      Item image;
      image.kind = Item::Kind::Image;
      image.rect = QRectF(left, y, kLogoWidth, kLogoHeight);
      image.image = r_.logo;
      page.items << image;
      titleLeft += kLogoWidth + kLogoGap;
      // The band is as tall as the taller of title and logo; the title takes the width right of
      // the logo, aligned right.
      bandHeight = qMax(bandHeight, kLogoHeight);
    }
    addLine(page, QRectF(titleLeft, y, left + kContentWidth - titleLeft, bandHeight), r_.title, Align::Right,
            true, kTitlePointSize);
    y += bandHeight + kBandGap;
    page.items << rule(y);
    y += kBandGap;
    for (const QString& heading : r_.headings) {
      addLine(page, QRectF(left, y, kContentWidth, lineHeight_), heading, Align::Left, false, r_.pointSize);
      y += lineHeight_;
    }
    if (!r_.headings.isEmpty()) y += kBandGap;
    // Column header band.
    for (int c = 0; c < r_.columns.size(); ++c) {
      if (r_.columns[c].caption.isEmpty()) continue;
      // A column title runs on over the following columns that have none (one title over a code and a name).
      double width = columnBoxes_[c].width();
      for (int n = c + 1; n < r_.columns.size() && r_.columns[n].caption.isEmpty(); ++n)
        width += columnBoxes_[n].width();
      addLine(page, cellText(columnBoxes_[c].left(), width, y), r_.columns[c].caption, r_.columns[c].align,
              true, r_.pointSize);
    }
    y += lineHeight_ + kRowGap;
    page.items << rule(y);
    // Detail rows start half a band gap below the rule under the captions.
    return y + kBandGap / 2;
  }

  void footer(Page& page, int number) const {
    page.items << rule(footerTop_);
    // The footer is split into three equal boxes: footer text left, printed-at text centre, page
    // label and number right.
    const double third = kContentWidth / 3;
    const double top = footerTop_ + kBandGap;
    const double left = Report::kMargin;
    addLine(page, QRectF(left, top, third, footerLineHeight_), r_.footerText, Align::Left, false,
            kFooterPointSize);
    addLine(page, QRectF(left + third, top, third, footerLineHeight_), r_.printedAtText, Align::Center, false,
            kFooterPointSize);
    addLine(page, QRectF(left + 2 * third, top, third, footerLineHeight_),
            r_.pageLabel + QLatin1Char(' ') + QString::number(number), Align::Right, false, kFooterPointSize);
  }

  const Report& r_;
  const double lineHeight_;
  const double footerLineHeight_;
  const double footerTop_;
  QList<QRectF> columnBoxes_;  // left edge and width of each column
};

}  // namespace

void Report::prepare() {
  // The flag is set before beforePrint runs, so a layout triggered from inside it does not
  // recurse.
  if (prepared_) return;
  prepared_ = true;
  beforePrint();
}

QList<Page> Report::layout() {
  prepare();
  return Layout(*this).pages();
}

void Report::paint(QPagedPaintDevice& device) {
  paintPages(layout(), device);
}

void Report::writePdf(const QString& path) {
  {
    // Opening the path first surfaces an unwritable path with the file error's text; the scope
    // closes it before QPdfWriter opens the same path.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
      throw Error(
          QStringLiteral("Não foi possível gravar o relatório em %1: %2").arg(path, probe.errorString()));
  }
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(QPageLayout::Portrait);
  // Zero margins put the paint origin at the sheet corner, so item millimetres map straight to the
  // page.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(title);
  paint(writer);
}

QStringList Report::textLines() {
  prepare();
  // A plain-text dump of the content: title, headings, then captions and each row joined by " | ",
  // then the empty text when there are no rows.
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

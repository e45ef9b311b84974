#include "platform/report/text_fit.h"

#include <QFontMetricsF>
#include <QImage>

namespace banking::report {

namespace {

// Texts are measured at 1200 dots per inch, where the rounding of glyph advances to whole pixels is far
// below what the eye or a column edge notices.
constexpr double kMeasureDpi = 1200;
constexpr double kMillimetresPerInch = 25.4;
// What a line may use of its width: leaves room for the small differences of glyph advances between the
// measuring device and the device that paints.
constexpr double kWidthSlack = 0.98;

const QImage& measuringDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = qRound(kMeasureDpi / kMillimetresPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return device;
}

QFontMetricsF metrics(const QFont& font) {
  return QFontMetricsF(font, &measuringDevice());
}

double toMillimetres(double dots) {
  return dots * kMillimetresPerInch / kMeasureDpi;
}

double toDots(double millimetres) {
  return millimetres * kMeasureDpi / kMillimetresPerInch;
}

// Splits a word wider than the line into pieces that fit, breaking between characters.
QStringList breakWord(const QString& word, const QFontMetricsF& m, double widthDots) {
  QStringList pieces;
  QString piece;
  for (const QChar c : word) {
    if (!piece.isEmpty() && m.horizontalAdvance(piece + c) > widthDots) {
      pieces << piece;
      piece.clear();
    }
    piece += c;
  }
  if (!piece.isEmpty()) pieces << piece;
  return pieces;
}

}  // namespace

QFont reportFont(double pointSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

double lineHeight(double pointSize) {
  return toMillimetres(metrics(reportFont(pointSize)).lineSpacing());
}

double textWidth(const QString& text, const QFont& font) {
  return toMillimetres(metrics(font).horizontalAdvance(text));
}

QString elideText(const QString& text, const QFont& font, double width) {
  return metrics(font).elidedText(text, Qt::ElideRight, toDots(width * kWidthSlack));
}

QStringList wrapText(const QString& text, const QFont& font, double width, int maxLines) {
  const QFontMetricsF m = metrics(font);
  const double widthDots = toDots(width * kWidthSlack);
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (m.horizontalAdvance(candidate) <= widthDots) {
        line = candidate;
        continue;
      }
      if (!line.isEmpty()) lines << line;
      QStringList pieces = breakWord(word, m, widthDots);
      line = pieces.takeLast();
      lines << pieces;
    }
    lines << line;
  }
  while (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  maxLines = qMax(1, maxLines);
  if (lines.size() > maxLines) {
    const QString rest = lines.mid(maxLines - 1).join(QLatin1Char(' '));
    lines = lines.mid(0, maxLines - 1);
    lines << m.elidedText(rest, Qt::ElideRight, widthDots);
  }
  return lines;
}

}  // namespace banking::report

/*
 * Reads a PDF's words and their boxes back through pdftotext -bbox and lets tests examine the
 * layout. readPdfWords parses the tool's XML into pages of words. PdfPage::lines groups those
 * words into printed lines, and lineWith, text and wordsBetween are built on that grouping.
 * readabilityFaults checks a page's raw word boxes for overlaps and for words that leave the
 * sheet.
 */
#include "support/pdf_words.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>

namespace banking::testing {

namespace {

// Boxes that share less than this, in points, only touch.
constexpr double kTouch = 0.3;

double attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toDouble();
}

// The typeface joins letter pairs such as "fi" into one glyph, which the reader hands back as one character;
// the words compare with the report's texts letter by letter.
QString withoutLigatures(const QString& word) {
  QString out;
  // Characters U+FB00 to U+FB06 are the Latin ligatures, and compatibility normalisation splits
  // them, so "ﬁ" becomes "fi". Every other character is copied unchanged.
  for (const QChar c : word)
    out += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06
               ? QString(c).normalized(QString::NormalizationForm_KC)
               : QString(c);
  return out;
}

QString describe(const PdfWord& w) {
  // Prints the text and corners with one decimal, for example "Total" (56.7, 80.0)-(80.2, 90.0).
  return QStringLiteral("\"%1\" (%2, %3)-(%4, %5)")
      .arg(w.text)
      .arg(w.box.left(), 0, 'f', 1)
      .arg(w.box.top(), 0, 'f', 1)
      .arg(w.box.right(), 0, 'f', 1)
      .arg(w.box.bottom(), 0, 'f', 1);
}

}  // namespace

QList<PdfLine> PdfPage::lines() const {
  QList<PdfWord> sorted = words;
  // The stable sort keeps the tool's order among words whose middles sit at the same height.
  std::stable_sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
    return a.box.center().y() < b.box.center().y();
  });
  QList<PdfLine> result;
  for (const PdfWord& w : sorted) {
    // A word belongs to the line above when its middle lies inside that line's band.
    if (!result.isEmpty() && w.box.center().y() < result.last().box.bottom()) {
      result.last().words << w;
      // The line's box grows with each word it takes in. For example, a band ending at 110 that
      // takes a word spanning 102-112 now ends at 112, so a word centred at 111 joins it too.
      result.last().box = result.last().box.united(w.box);
    } else {
      result << PdfLine{QString(), {w}, w.box};
    }
  }
  for (PdfLine& line : result) {
    // Words are grouped by height first, then put in left-to-right order before their texts are
    // joined.
    std::stable_sort(line.words.begin(), line.words.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const PdfWord& w : line.words) texts << w.text;
    line.text = texts.join(QLatin1Char(' '));
  }
  return result;
}

std::optional<PdfLine> PdfPage::lineWith(const QString& text) const {
  // The lines are rebuilt on every call.
  for (const PdfLine& line : lines())
    if (line.text.contains(text)) return line;
  return std::nullopt;
}

QString PdfPage::text() const {
  QStringList texts;
  for (const PdfLine& line : lines()) texts << line.text;
  return texts.join(QLatin1Char(' '));
}

QList<PdfPage> readPdfWords(const QString& path) {
  QProcess tool;
  // The output file "-" makes pdftotext write its XML to standard output, and the tool gets 30
  // seconds to finish.
  tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext -bbox failed on " << path.toStdString() << ": "
                  << tool.errorString().toStdString() << ' ' << tool.readAllStandardError().toStdString();
    return {};
  }
  QList<PdfPage> pages;
  QXmlStreamReader xml(tool.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) {
      pages << PdfPage{QSizeF(attribute(xml, "width"), attribute(xml, "height")), {}};
    } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
      const QRectF box(QPointF(attribute(xml, "xMin"), attribute(xml, "yMin")),
                       QPointF(attribute(xml, "xMax"), attribute(xml, "yMax")));
      // readElementText consumes the word element up to its end tag, so the loop moves on to the
      // next element.
      pages.last().words << PdfWord{withoutLigatures(xml.readElementText()), box};
    }
  }
  if (xml.hasError()) ADD_FAILURE() << "unreadable pdftotext output: " << xml.errorString().toStdString();
  return pages;
}

QStringList readabilityFaults(const PdfPage& page) {
  QStringList faults;
  const QRectF sheet(QPointF(0, 0), page.size);
  for (qsizetype i = 0; i < page.words.size(); ++i) {
    const PdfWord& a = page.words[i];
    // The whole box must lie inside the sheet, so a word that crosses the edge only partly is also
    // reported.
    if (!sheet.contains(a.box)) faults << QStringLiteral("off the page: ") + describe(a);
    // Each pair is compared once. Two boxes that share 0.2 points in either direction only touch
    // and are not reported.
    for (qsizetype j = i + 1; j < page.words.size(); ++j) {
      const QRectF shared = a.box.intersected(page.words[j].box);
      if (shared.width() > kTouch && shared.height() > kTouch)
        faults << QStringLiteral("overlap: %1 and %2").arg(describe(a), describe(page.words[j]));
    }
  }
  return faults;
}

QString wordsBetween(const PdfPage& page, double left, double right) {
  QStringList texts;
  for (const PdfLine& line : page.lines())
    for (const PdfWord& w : line.words)
      if (w.box.left() >= left - kTouch && w.box.right() <= right + kTouch) texts << w.text;
  return texts.join(QLatin1Char(' '));
}

}  // namespace banking::testing

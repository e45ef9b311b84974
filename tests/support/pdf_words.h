#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace banking::testing {

// The words of a written PDF as a reader sees them, with their boxes, read back with pdftotext -bbox
// (poppler-utils). Sizes are in points, from the page's top-left corner.
struct PdfWord {
  QString text;
  QRectF box;
};

struct PdfLine {
  QString text;  // the words left to right, one space between them
  QList<PdfWord> words;
  QRectF box;
};

struct PdfPage {
  QSizeF size;
  QList<PdfWord> words;

  // The words grouped into printed lines (words whose boxes share a band across the page), top to bottom.
  QList<PdfLine> lines() const;
  // The first line whose text contains text; nothing when none does.
  std::optional<PdfLine> lineWith(const QString& text) const;
  // All words of the page in reading order, one space between them.
  QString text() const;
};

// Reads the pages of a PDF file; the test fails (and nothing is returned) when the file cannot be read.
QList<PdfPage> readPdfWords(const QString& path);

// What would keep a person from reading the page: two words whose boxes overlap, a word that leaves the
// sheet. One text per fault; empty when the page is clean.
QStringList readabilityFaults(const PdfPage& page);

// The words of the page whose boxes lie between two distances from the left edge, in reading order.
QString wordsBetween(const PdfPage& page, double left, double right);

constexpr double pointsFromMillimetres(double mm) {
  return mm * 72.0 / 25.4;
}

}  // namespace banking::testing

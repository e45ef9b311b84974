#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace banking::report {

// Measuring and fitting report texts. Sizes are in millimetres and type sizes in points, independent of the
// device the report is painted on: texts are measured at a fine resolution, so the widths hold on a PDF
// writer, a printer and the preview alike.

// The typeface of every report text.
QFont reportFont(double pointSize, bool bold = false);

// The height of one line of text of the given type size.
double lineHeight(double pointSize);

// The printed width of text.
double textWidth(const QString& text, const QFont& font);

// The text cut to fit width, ending in an ellipsis when cut.
QString elideText(const QString& text, const QFont& font, double width);

// The text broken into lines no wider than width: at spaces and line breaks, and inside a word only where
// the word alone is wider than the column. At most maxLines lines; when text is left over the last line is
// cut with an ellipsis. An empty text gives one empty line.
QStringList wrapText(const QString& text, const QFont& font, double width, int maxLines);

}  // namespace banking::report

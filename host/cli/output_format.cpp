/*
 * Escapes text for the command-line exports. csvField returns a cell unchanged unless it holds a
 * comma, a quote or a line end; otherwise it wraps the cell in quotes and doubles each quote.
 * jsonString always builds a quoted literal, one character at a time.
 */
#include "host/cli/output_format.h"

#include <algorithm>

namespace banking::cli {

QString csvField(const QString& value) {
  // One pass over the text: exports call this for every cell.
  const bool plain = std::none_of(value.cbegin(), value.cend(),
                                  [](QChar c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; });
  if (plain) return value;
  // Example: a"b,c becomes "a""b,c"; the replace works on a copy, not on the caller's value.
  return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString jsonString(const QString& value) {
  QString out = QStringLiteral("\"");
  for (QChar c : value) {
    switch (c.unicode()) {
      case '"':
        out += QStringLiteral("\\\"");
        break;
      case '\\':
        out += QStringLiteral("\\\\");
        break;
      case '\n':
        out += QStringLiteral("\\n");
        break;
      case '\r':
        out += QStringLiteral("\\r");
        break;
      case '\t':
        out += QStringLiteral("\\t");
        break;
      default:
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  return out + u'"';
}

}  // namespace banking::cli

#include "platform/matrix/text_writer.h"

#include <QStringList>

namespace banking::matrix {

// Renders a Document as readable UTF-8 text, page by page.
QByteArray plainText(const Document& document) {
  QStringList pages;
  for (const Page& page : document.pages) {
    QString text;
    const int last = page.lastUsedLine();
    for (int line = 1; line <= last; ++line) text += page.text(line) + QLatin1Char('\n');
    pages << text;
  }
  // Joining puts a form feed only between pages; an empty page still adds an empty segment.
  return pages.join(QLatin1Char('\f')).toUtf8();
}

}  // namespace banking::matrix

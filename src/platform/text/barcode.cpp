#include "platform/text/barcode.h"

namespace banking::text {

namespace {

constexpr int kLength = 44;
constexpr int kCheckPosition = 5;  // 1-based

// Trims blanks and control characters from both ends.
QString trimmed(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text[start] <= u' ') ++start;
  while (end > start && text[end - 1] <= u' ') --end;
  return text.mid(start, end - start);
}

}  // namespace

int DigitoCodigoBarras(const QString& barcode) {
  const QString code = trimmed(barcode).left(kLength);

  int sum = 0;
  int weight = 2;
  for (int position = kLength; position >= 1; --position) {
    if (position == kCheckPosition) continue;
    const qsizetype index = position - 1;
    // Positions beyond the text are the "0" fill.
    const QChar c = index < code.size() ? code[index] : QChar(u'0');
    const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    sum += digit * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }

  const int remainder = sum % 11;
  return (remainder == 0 || remainder == 1 || remainder == 10) ? 1 : 11 - remainder;
}

}  // namespace banking::text

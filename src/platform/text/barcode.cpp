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

int digitOf(QChar c) {
  return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

bool allDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The digits of a digitable line, without the blanks, points and dashes it is written with; empty when it
// holds anything else.
QString lineDigits(const QString& line) {
  QString digits;
  for (QChar c : line) {
    if (c == u' ' || c == u'.' || c == u'-') continue;
    if (c < u'0' || c > u'9') return QString();
    digits.append(c);
  }
  return digits;
}

// The check digit rule of a utility bill chosen by its third digit (the value identifier): modulo 10 for
// "6" and "7", modulo 11 for "8" and "9"; -1 for any other.
int utilityDigit(QChar identifier, const QString& digits) {
  if (identifier == u'6' || identifier == u'7') return DigitoModulo10(digits);
  if (identifier == u'8' || identifier == u'9') return DigitoModulo11Arrecadacao(digits);
  return -1;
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
    sum += (index < code.size() ? digitOf(code[index]) : 0) * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }

  const int remainder = sum % 11;
  return (remainder == 0 || remainder == 1 || remainder == 10) ? 1 : 11 - remainder;
}

int DigitoModulo10(const QString& digits) {
  int sum = 0;
  int weight = 2;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    const int product = digitOf(digits[i]) * weight;
    sum += product / 10 + product % 10;
    weight = weight == 2 ? 1 : 2;
  }
  return (10 - sum % 10) % 10;
}

int DigitoModulo11Arrecadacao(const QString& digits) {
  int sum = 0;
  int weight = 2;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    sum += digitOf(digits[i]) * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int remainder = sum % 11;
  if (remainder == 0 || remainder == 1) return 0;
  if (remainder == 10) return 1;
  return 11 - remainder;
}

bool CodigoBarrasValido(const QString& barcode) {
  if (barcode.size() != kLength || !allDigits(barcode)) return false;
  if (barcode[0] == u'8') {
    const int digit = utilityDigit(barcode[2], barcode.left(3) + barcode.mid(4));
    return digit == digitOf(barcode[3]);
  }
  return DigitoCodigoBarras(barcode) == digitOf(barcode[kCheckPosition - 1]);
}

QString CodigoBarrasDaLinhaDigitavel(const QString& line) {
  const QString d = lineDigits(line);
  if (d.size() == 47) {
    // Field 1: bank, currency and free field 1-5; field 2: free field 6-15; field 3: free field 16-25;
    // each followed by its modulo-10 digit. Then the general check digit, the factor and the amount.
    const QString field1 = d.mid(0, 9), field2 = d.mid(10, 10), field3 = d.mid(21, 10);
    if (DigitoModulo10(field1) != digitOf(d[9]) || DigitoModulo10(field2) != digitOf(d[20]) ||
        DigitoModulo10(field3) != digitOf(d[31]))
      return QString();
    return field1.left(4) + d[32] + d.mid(33, 14) + field1.mid(4) + field2 + field3;
  }
  if (d.size() == 48 && d[0] == u'8') {
    QString barcode;
    for (int block = 0; block < 4; ++block) {
      const QString digits = d.mid(block * 12, 11);
      if (utilityDigit(d[2], digits) != digitOf(d[block * 12 + 11])) return QString();
      barcode += digits;
    }
    return barcode;
  }
  return QString();
}

bool LinhaDigitavelValida(const QString& line) {
  return CodigoBarrasValido(CodigoBarrasDaLinhaDigitavel(line));
}

}  // namespace banking::text

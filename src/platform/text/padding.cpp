/*
 * Fixed-width field helpers for bank file records: padding with zeros or blanks, blank trimming,
 * digit filtering, ASCII-only upper-casing and numeric zero-filling. NumeroZeros15 and
 * NumeroZeros8 both go through digitsAsNumber, which strips non-digits, reads them as a double and
 * zero-pads the result with RetZero.
 */
#include "platform/text/padding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/error.h"
#include "platform/text/cpf_cnpj.h"

namespace banking::text {

namespace {

constexpr QChar kBlank = u' ';

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The digits of the text read as a double and written as an integer of at least minWidth digits. Below
// 10^15 a double holds every integer exactly; above, only the first 15 significant digits are written
// and the remaining positions get zeros.
QString digitsAsNumber(const QString& text, int minWidth) {
  // An alphanumeric CNPJ skips the double conversion entirely, so its letters survive; only the
  // padding is shared with the numeric path.
  if (CnpjAlfanumerico(text)) return RetZero(DocumentoBancario(text), minWidth);
  const QString digits = ApenasNumeros(text);
  if (digits.isEmpty()) return QString(minWidth, u'0');

  // The string holds only ASCII digits, so the Latin-1 conversion loses nothing; strtod yields
  // infinity once the digits exceed the double range.
  const double value = std::strtod(digits.toLatin1().constData(), nullptr);
  if (!std::isfinite(value)) {
    throw Error(QStringLiteral("Número grande demais para ser formatado: %1").arg(digits));
  }

  QString integer;
  if (value < 1e15) {
    // Below 10^15 the double is an exact integer, so the cast to qint64 neither rounds nor
    // overflows.
    integer = QString::number(static_cast<qint64>(value));
  } else {
    // "d.dddddddddddddde+NN": 15 significant digits and the decimal exponent.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const QString scientific = QString::fromLatin1(buffer);
    const qsizetype e = scientific.indexOf(u'e');
    const QString mantissa = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    // Trace for "12345678901234567": the buffer is "1.23456789012346e+16", the mantissa is
    // "123456789012346" (15 digits), the exponent is 16, and 16 + 1 - 15 = 2 zeros are appended.
    integer = mantissa + QString(exponent + 1 - mantissa.size(), u'0');
  }
  return RetZero(integer, minWidth);
}

}  // namespace

QString RetZero(const QString& text, int width) {
  // A width of zero or below also returns the text unchanged.
  if (text.size() >= width) return text;
  return QString(width - text.size(), u'0') + text;
}

QString RetSpace(const QString& text, int width) {
  if (text.size() >= width) return text;
  return text + QString(width - text.size(), kBlank);
}

QString Brancos(int n) {
  return RepeteCaractere(kBlank, n);
}

QString RepeteCaractere(QChar character, int n) {
  // The guard keeps a negative count from reaching the QString size constructor.
  return n > 0 ? QString(n, character) : QString();
}

QString ApenasNumeros(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (isAsciiDigit(c)) result.append(c);
  }
  return result;
}

QString NumeroZeros15(const QString& text) {
  return digitsAsNumber(text, 15);
}

QString NumeroZeros8(const QString& text) {
  return digitsAsNumber(text, 8);
}

QString TrimDireita(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == kBlank) --end;
  return text.left(end);
}

QString TrimEsquerda(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == kBlank) ++start;
  return text.mid(start);
}

QString TrimBrancos(const QString& text) {
  return TrimEsquerda(TrimDireita(text));
}

QString AlinhaDireita(const QString& text, int width) {
  // When the untrimmed text is wider than width, Brancos gets a negative count and yields nothing,
  // so the trimmed text is never cut.
  return Brancos(width - static_cast<int>(text.size())) + TrimBrancos(text);
}

QString TrocaCaractere(const QString& text, QChar oldChar, QChar newChar) {
  QString result = text;
  return result.replace(oldChar, newChar);
}

QString UpperAZ(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    // Only ASCII a..z are shifted to A..Z by code-point arithmetic; everything else is untouched.
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  }
  return result;
}

}  // namespace banking::text

/*
 * Turns fixed positions of a return line into the values the readers use. Every read clips the
 * field to the line with raw(), trims it, then parses it. A value that is absent gives nullopt or
 * a null date; one that cannot be parsed raises ConversionError naming the file, line, positions
 * and value. Numbers and amounts share wholeNumber(), which accepts digits only and stops before
 * 64-bit overflow. Both date orders share dateFromEightDigits(), given the offsets of the year,
 * month and day.
 */
#include "retorno/return_line.h"

#include <limits>

namespace banking::retorno {

namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Digits only, within 64 bits; nullopt for anything else. Amounts and numbers of a return file are
// unsigned: a sign is not part of them.
std::optional<qint64> wholeNumber(QStringView text) {
  if (text.isEmpty()) return std::nullopt;
  qint64 value = 0;
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  for (const QChar c : text) {
    if (!isDigit(c)) return std::nullopt;
    const int digit = c.unicode() - u'0';
    // Overflow is tested before the multiply. With digit 8, a value of 922337203685477580 would
    // reach one past the maximum, and it is refused because (max - 8) / 10 is 922337203685477579.
    // With digit 7 the same value is allowed and gives exactly the maximum.
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

bool hasSign(QStringView text) {
  return !text.isEmpty() && (text[0] == u'-' || text[0] == u'+');
}

// C0 controls, DEL and C1 controls: what a byte the code page leaves undefined decodes to.
bool isControl(QChar c) {
  return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
}

// Eight digits as a date, with the year, month and day at these offsets; a null date when they are not
// digits, the year is zero or the day or month is impossible.
QDate dateFromEightDigits(QStringView text, int yearAt, int monthAt, int dayAt) {
  // The length and digit checks come first, so the digits lambda only ever reads eight digit
  // characters.
  if (text.size() != 8) return QDate();
  for (QChar c : text)
    if (!isDigit(c)) return QDate();
  auto digits = [&text](int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + (text[i].unicode() - u'0');
    return value;
  };
  const int year = digits(yearAt, 4);
  // Year 0 is refused here, so "00000000" gives a null date. An impossible month or day, such as
  // day 31 of month 2, gives an invalid date from QDate's constructor.
  if (year == 0) return QDate();
  return QDate(year, digits(monthAt, 2), digits(dayAt, 2));
}

}  // namespace

QStringView trimmedField(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20) ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20) --end;
  return text.sliced(begin, end - begin);
}

QDate dateFromDdMmYyyy(QStringView text) {
  return dateFromEightDigits(text, 4, 2, 0);
}

QDate dateFromYyyyMmDd(QStringView text) {
  return dateFromEightDigits(text, 0, 4, 6);
}

QChar ReturnLine::at(int position) const {
  // Position 0 or below, and any position past the end, reads as a blank instead of failing.
  return position >= 1 && position <= text_.size() ? text_[position - 1] : QChar(u' ');
}

QStringView ReturnLine::raw(Field field) const {
  // A field that starts past the end gives an empty view. One that starts inside but runs past is
  // cut at the end: field {10, 8} on a 12-character line gives positions 10 to 12.
  if (field.isEmpty() || field.start < 1 || field.start > text_.size()) return {};
  const qsizetype from = field.start - 1;
  return text_.sliced(from, std::min<qsizetype>(field.width, text_.size() - from));
}

QString ReturnLine::text(Field field) const {
  QString value = trimmedField(raw(field)).toString();
  // The trim has already removed the controls at both ends, so only those inside the value are
  // turned into blanks.
  for (QChar& c : value)
    if (isControl(c)) c = u' ';
  return value;
}

void ReturnLine::requireReach(Field field, const QString& purpose) const {
  // The field's last position is start + width - 1, so field {230, 10} needs a line of at least
  // 239 characters.
  if (field.isEmpty() || text_.size() >= field.start + field.width - 1) return;
  throw ConversionError(QStringLiteral("Arquivo retorno %1, linha %2, posições %3 a %4: a linha termina na "
                                       "posição %5, antes %6.")
                            .arg(path_)
                            .arg(number_)
                            .arg(field.start, 3, 10, QLatin1Char('0'))
                            .arg(field.start + field.width - 1, 3, 10, QLatin1Char('0'))
                            .arg(text_.size())
                            .arg(purpose));
}

std::optional<text::Decimal> ReturnLine::number(Field field) const {
  const QStringView value = trimmedField(raw(field));
  // For number() a blank field means absent; amount() has no such step, so its blank field fails
  // in wholeNumber.
  if (value.isEmpty()) return std::nullopt;
  const std::optional<qint64> whole = wholeNumber(value);
  if (!whole)
    conversionError(field, hasSign(value) ? QStringLiteral("não é um número válido: os números do arquivo "
                                                           "retorno não têm sinal")
                                          : QStringLiteral("não é um número válido"));
  // An Error from fromInt for a whole number it cannot hold is reported as a number that is too
  // large.
  try {
    return text::Decimal::fromInt(*whole);
  } catch (const Error&) {
    conversionError(field, QStringLiteral("é um número grande demais"));
  }
}

text::Decimal ReturnLine::amount(Field field) const {
  const QStringView value = trimmedField(raw(field));
  const std::optional<qint64> cents = wholeNumber(value);
  if (!cents)
    conversionError(field, hasSign(value) ? QStringLiteral("não é um valor válido: os valores do arquivo "
                                                           "retorno não têm sinal")
                                          : QStringLiteral("não é um valor válido"));
  // Each cent is kScale / 100 units. The check before the multiply keeps cents * kUnitsPerCent
  // within 64 bits, and 1234 cents end as 12.34.
  constexpr qint64 kUnitsPerCent = text::Decimal::kScale / 100;
  if (*cents > std::numeric_limits<qint64>::max() / kUnitsPerCent)
    conversionError(field, QStringLiteral("é um valor grande demais"));
  return text::Decimal::fromUnits(*cents * kUnitsPerCent);
}

QDate ReturnLine::optionalDate(Field field) const {
  return dateFromDdMmYyyy(trimmedField(raw(field)));
}

QDate ReturnLine::date(Field field) const {
  const QDate value = optionalDate(field);
  // Built on optionalDate(), so a blank field or "00000000" also fails here as an invalid date.
  if (!value.isValid()) conversionError(field, QStringLiteral("não é uma data válida (DDMMAAAA)"));
  return value;
}

QDate ReturnLine::optionalDateYmd(Field field) const {
  return dateFromYyyyMmDd(trimmedField(raw(field)));
}

QDate ReturnLine::dateYmd(Field field) const {
  const QDate value = optionalDateYmd(field);
  if (!value.isValid()) conversionError(field, QStringLiteral("não é uma data válida (AAAAMMDD)"));
  return value;
}

void ReturnLine::conversionError(Field field, const QString& what) const {
  // The value is shown trimmed, but with its inner characters as read.
  throw ConversionError(QStringLiteral("Arquivo retorno %1, linha %2, posições %3 a %4: \"%5\" %6.")
                            .arg(path_)
                            .arg(number_)
                            .arg(field.start, 3, 10, QLatin1Char('0'))
                            .arg(field.start + field.width - 1, 3, 10, QLatin1Char('0'))
                            .arg(trimmedField(raw(field)).toString(), what));
}

}  // namespace banking::retorno

/*
 * Turns a field's value into the text a fixed-width record holds. The value is a text, an amount,
 * a date or a whole number; its transforms run in order, and the result is padded with zeros on
 * the left (N) or blanks on the right (A), never cut. The same transform code also serves the
 * checks. writtenAmount reruns only the transforms before the first Cents, longestText bounds a
 * field's length before any value is known, and tilingError checks that a record's fields cover
 * positions 1 to its width with no gap or overlap.
 */
#include "remessa/record.h"

#include "platform/text/cpf_cnpj.h"
#include "platform/text/normalise.h"
#include "platform/text/padding.h"
#include "remessa/payment_row.h"

namespace banking::remessa {

namespace {

// DDMMYYYY, YYYYMMDD or DDMMYY; zeros of the format's length for a missing date. A year outside four digits
// is written as it stands, which makes the field too long for the check to refuse.
QString formatDate(const QDate& date, const QString& format) {
  // A missing date gives as many zeros as the format string has characters; for example,
  // "DDMMYYYY" gives eight zeros.
  if (!date.isValid()) return QString(format.size(), QLatin1Char('0'));
  QString out;
  out.reserve(10);
  // n is always in 0..99 here: a day, a month, or one half of a four-digit year.
  auto twoDigits = [&out](int n) {
    out += QChar(u'0' + n / 10);
    out += QChar(u'0' + n % 10);
  };
  const int year = date.year();
  const bool fourDigits = year >= 0 && year <= 9999;
  // For a year outside 0..9999, its decimal text, left-padded to at least four characters, takes
  // the place of the year digits.
  const QString longYear = fourDigits ? QString() : QString::number(year).rightJustified(4, QLatin1Char('0'));
  auto wholeYear = [&] {
    if (!fourDigits) return void(out += longYear);
    twoDigits(year / 100);
    twoDigits(year % 100);
  };
  if (format == QLatin1String("YYYYMMDD")) {
    wholeYear();
    twoDigits(date.month());
    twoDigits(date.day());
    return out;
  }
  // Every format other than YYYYMMDD starts with day and month, and any format other than DDMMYY
  // gets the whole year, so an unknown format is written as DDMMYYYY. For example, 5 March 2024
  // with DDMMYY traces to "05", "03", "24".
  twoDigits(date.day());
  twoDigits(date.month());
  if (format != QLatin1String("DDMMYY"))
    wholeYear();
  else if (fourDigits)
    twoDigits(year % 100);
  else
    out += longYear.right(2);
  return out;
}

// A whole number or an amount gives an invalid date, which formatDate then writes as zeros.
QDate asDate(const FieldValue& value) {
  if (const auto* d = std::get_if<QDate>(&value)) return *d;
  if (const auto* s = std::get_if<QString>(&value)) return PaymentRow::variantDate(*s);
  return QDate();
}

text::Decimal asDecimal(const FieldValue& value) {
  if (const auto* d = std::get_if<text::Decimal>(&value)) return *d;
  if (const auto* n = std::get_if<qint64>(&value)) return text::Decimal::fromInt(*n);
  if (const auto* s = std::get_if<QString>(&value)) return text::Decimal::fromVariant(*s);
  return text::Decimal();
}

}  // namespace

// The last branch is reached only when the variant holds a QDate.
QString valueText(const FieldValue& value) {
  if (const auto* s = std::get_if<QString>(&value)) return *s;
  if (const auto* d = std::get_if<text::Decimal>(&value)) return d->toString();
  if (const auto* n = std::get_if<qint64>(&value)) return QString::number(*n);
  return formatDate(std::get<QDate>(value), QStringLiteral("YYYYMMDD"));
}

namespace {

// The value after its transforms.
QString transformed(const FieldValue& value, const std::vector<Transform>& transforms) {
  // The value becomes text lazily. While no step has turned it into text, Cents and Date read the
  // typed amount or date itself instead of reparsing a string.
  QString text;
  bool converted = false;
  auto current = [&]() -> QString& {
    if (!converted) {
      text = valueText(value);
      converted = true;
    }
    return text;
  };
  for (const Transform& t : transforms) {
    switch (t.op) {
      case Transform::Op::Cents: {
        // A negative amount gets its sign outside the padded digits. For example, -12.5 with
        // cents(5) gives c = -1250 and the text "-01250", six characters.
        const qint64 c = (converted ? text::Decimal::fromVariant(text) : asDecimal(value)).cents();
        text = c < 0 ? QLatin1Char('-') + text::RetZero(QString::number(-c), t.a)
                     : text::RetZero(QString::number(c), t.a);
        converted = true;
        break;
      }
      case Transform::Op::Date:
        text = formatDate(converted ? PaymentRow::variantDate(text) : asDate(value), t.format);
        converted = true;
        break;
      case Transform::Op::Trim:
        current() = current().trimmed();
        break;
      case Transform::Op::Digits:
        current() = text::ApenasNumeros(current());
        break;
      case Transform::Op::Chars:
        // chars(2, 2) on "AB3" gives "B". A range past the end gives a shorter or empty text.
        current() = current().mid(t.a - 1, t.b - t.a + 1);
        break;
      case Transform::Op::Cut:
        // A text already shorter than a is left as it is.
        current().truncate(t.a);
        break;
      case Transform::Op::Upper:
        current() = text::UpperAZ(current());
        break;
      case Transform::Op::Normalise:
        current() = text::RemoveAcentos(current());
        break;
      case Transform::Op::Zeros8:
        current() = text::NumeroZeros8(current());
        break;
      case Transform::Op::Zeros15:
        current() = text::NumeroZeros15(current());
        break;
      case Transform::Op::Document:
        current() = text::DocumentoBancario(current());
        break;
    }
  }
  // With no transforms, this returns the plain valueText.
  return current();
}

// When the text is longer than the width, fill is zero or negative, nothing is added and the whole
// text is appended, so the record grows. For example, width 3 and "12" give "012" for N and "12 "
// for A.
void appendPadded(QString& record, const QString& text, int width, Kind kind) {
  const qsizetype fill = width - text.size();
  if (kind == Kind::N && fill > 0) record.resize(record.size() + fill, QLatin1Char('0'));
  record.append(text);
  if (kind == Kind::A && fill > 0) record.resize(record.size() + fill, QLatin1Char(' '));
}

}  // namespace

void appendField(QString& record, const FieldValue& value, const std::vector<Transform>& transforms,
                 int width, Kind kind) {
  // Untransformed text is padded directly, skipping the conversion through transformed.
  if (transforms.empty()) {
    if (const auto* s = std::get_if<QString>(&value)) return appendPadded(record, *s, width, kind);
  }
  appendPadded(record, transformed(value, transforms), width, kind);
}

// -1 means unbounded. Each Cut or Chars lowers the bound to the smaller value. Cents, Date,
// Zeros8, Zeros15 and Document make it unbounded again, though a later Cut or Chars can bound it
// once more. For example, {cut(30), upper()} gives 30, and {cut(10), zeros15()} gives -1.
int longestText(const std::vector<Transform>& transforms) {
  int longest = -1;
  auto atMost = [&longest](int n) { longest = longest < 0 ? n : std::min(longest, n); };
  for (const Transform& t : transforms) {
    switch (t.op) {
      case Transform::Op::Cut:
        atMost(std::max(t.a, 0));
        break;
      case Transform::Op::Chars:
        atMost(std::max(t.b - t.a + 1, 0));
        break;
      case Transform::Op::Trim:
      case Transform::Op::Digits:
      case Transform::Op::Upper:
      case Transform::Op::Normalise:
        break;
      case Transform::Op::Cents:
      case Transform::Op::Date:
      case Transform::Op::Zeros8:
      case Transform::Op::Zeros15:
      case Transform::Op::Document:
        longest = -1;
        break;
    }
  }
  return longest;
}

bool writesAmount(const std::vector<Transform>& transforms) {
  for (const Transform& t : transforms)
    if (t.op == Transform::Op::Cents) return true;
  return false;
}

// Only the transforms before the first Cents are applied. With none, the typed value is read as an
// amount; otherwise the transformed text is parsed as one.
text::Decimal writtenAmount(const FieldValue& value, const std::vector<Transform>& transforms) {
  std::vector<Transform> before;
  for (const Transform& t : transforms) {
    if (t.op == Transform::Op::Cents) break;
    before.push_back(t);
  }
  return before.empty() ? asDecimal(value) : text::Decimal::fromVariant(transformed(value, before));
}

QString fieldText(const FieldValue& value, const std::vector<Transform>& transforms, int width, Kind kind) {
  QString out;
  appendField(out, value, transforms, width, kind);
  return out;
}

// expected is the position where the next field must start. For example, fields (1,3) and (4,5)
// end at 8: on a width of 8 the result is empty, and on a width of 10 it reports that the fields
// sum to 8 positions.
QString tilingError(const RecordShape& shape) {
  int expected = 1;
  for (const auto& [start, width] : shape.fields) {
    if (start != expected)
      return QStringLiteral("%1: campo em %2 deveria começar em %3").arg(shape.name).arg(start).arg(expected);
    if (width <= 0) return QStringLiteral("%1: campo em %2 sem largura").arg(shape.name).arg(start);
    expected = start + width;
  }
  if (expected - 1 != shape.width)
    return QStringLiteral("%1: os campos somam %2 posições, o registro tem %3")
        .arg(shape.name)
        .arg(expected - 1)
        .arg(shape.width);
  return QString();
}

}  // namespace banking::remessa

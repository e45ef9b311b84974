/*
 * Reads the current row of an open query by column name. Names map to positions
 * case-insensitively, and values are converted: empty texts become null, whole doubles print
 * without a fraction, 'YYYY-MM-DD' texts become dates, and blank number texts read as zero. A
 * global generation number, taken anew by every reset, lets each Column cache its position and
 * notice when that position came from an earlier open. Call reset after every open, before the
 * first read.
 */
#include "remessa/payment_row.h"

#include <cmath>

#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::remessa {

namespace {

// Every open of any row set gets a new number, so a column never trusts a position found in another.
quint64 nextGeneration() {
  static quint64 generation = 0;
  // Pre-increment makes the first generation 1, never the 0 a fresh Column starts with.
  return ++generation;
}

// An empty text is no value, as it is for the host's database: null.
QVariant nullWhenEmpty(QVariant v) {
  if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) return QVariant();
  return v;
}

// A text of blanks in a number column is no number either.
bool blankText(const QVariant& v) {
  return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

}  // namespace

PaymentRow::PaymentRow(db::Query& query) : query_(query) {}

void PaymentRow::reset() {
  generation_ = nextGeneration();
  positions_.clear();
  const QStringList names = query_.fieldNames();
  // Names are stored uppercased for case-insensitive lookup. With duplicate names, the later
  // position replaces the earlier one.
  for (int i = 0; i < names.size(); ++i) positions_.insert(names[i].toUpper(), i);
}

int PaymentRow::indexOf(const QString& name) const {
  const auto it = positions_.constFind(name.toUpper());
  // An unknown column is an error, never a silent null.
  if (it == positions_.constEnd()) throw Error(QStringLiteral("Campo %1 não encontrado.").arg(name));
  return *it;
}

QVariant PaymentRow::value(const Column& column) const {
  if (column.generation_ != generation_) {
    column.index_ = indexOf(column.name_);
    column.generation_ = generation_;
  }
  return nullWhenEmpty(query_.value(column.index_));
}

QVariant PaymentRow::value(const QString& column) const {
  return nullWhenEmpty(query_.value(indexOf(column)));
}

QString PaymentRow::variantText(const QVariant& v) {
  if (v.isNull()) return QString();
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // For example, 1234.0 gives "1234" while 12.5 falls through to "12.5"; the 1e15 bound keeps
    // the cast inside qint64 and the value exact.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
  }
  return v.toString();
}

QDate PaymentRow::variantDate(const QVariant& v) {
  if (v.isNull()) return QDate();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  const QString t = v.toString();
  // Text shorter than ten characters, or without '-' at positions 4 and 7, is not a stored date.
  // Anything after the tenth character, such as a time, is ignored.
  if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return QDate();
  int parts[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8};
  const int widths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p)
    for (int i = starts[p]; i < starts[p] + widths[p]; ++i) {
      const char16_t c = t[i].unicode();
      // Any non-digit in the year, month or day makes the date invalid.
      if (c < u'0' || c > u'9') return QDate();
      parts[p] = parts[p] * 10 + (c - u'0');
    }
  // QDate itself yields an invalid date for an impossible month or day.
  return QDate(parts[0], parts[1], parts[2]);
}

QString PaymentRow::text(const Column& column) const {
  return variantText(value(column));
}

text::Decimal PaymentRow::decimal(const Column& column) const {
  const QVariant v = value(column);
  return blankText(v) ? text::Decimal() : text::Decimal::fromVariant(v);
}

QDate PaymentRow::date(const Column& column) const {
  return variantDate(value(column));
}

qint64 PaymentRow::integer(const Column& column) const {
  const QVariant v = value(column);
  if (v.isNull() || blankText(v)) return 0;
  // Truncates toward zero: 12.9 reads as 12 and -12.9 as -12.
  return text::Decimal::fromVariant(v).roundedInteger(text::Rounding::TowardZero);
}

}  // namespace banking::remessa

/*
 * Implements Decimal's fixed-point arithmetic on millionths. Intermediate values are held in
 * 128-bit integers (__int128, a GCC/Clang extension) and narrowed by checked, which throws when a
 * result leaves qint64. divide is the single rounding step used by products, quotients, rounded,
 * roundedInteger, cents and fromDouble. parse builds units straight from the digits, fromDouble
 * goes through 15-significant-digit text, and toString writes digits into a stack buffer.
 */
#include "platform/text/decimal.h"

#include <QMetaType>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/error.h"

namespace banking::text {

namespace {

using Wide = __int128;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// 10^n for n in 0..18 (all that fits a qint64).
constexpr qint64 pow10(int n) {
  // Every caller here keeps n in 0..18.
  qint64 result = 1;
  while (n-- > 0) result *= 10;
  return result;
}

[[noreturn]] void throwOverflow() {
  throw Error(QStringLiteral("Valor fora do intervalo numérico"));
}

qint64 checked(Wide value) {
  if (value > kMax || value < kMin) throwOverflow();
  return static_cast<qint64>(value);
}

// numerator / denominator (denominator > 0) brought to an integer by `mode`.
Wide divide(Wide numerator, Wide denominator, Rounding mode) {
  Wide quotient = numerator / denominator;  // truncated toward zero
  const Wide remainder = numerator % denominator;
  if (remainder == 0 || mode == Rounding::TowardZero) return quotient;

  // Worked cases: 25/10 has quotient 2 and twice the remainder equals 10, so HalfAwayFromZero
  // gives 3 and HalfEven keeps the even 2. For -25/10 the quotient is -2 and away from zero gives
  // -3.
  const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
  bool awayFromZero = twice > denominator;
  if (twice == denominator) awayFromZero = mode == Rounding::HalfAwayFromZero || (quotient % 2 != 0);
  if (awayFromZero) quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

Wide divideSigned(Wide numerator, Wide denominator, Rounding mode) {
  // divide compares against a positive denominator; negating both sides keeps the quotient.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return divide(numerator, denominator, mode);
}

}  // namespace

Decimal Decimal::fromInt(qint64 value) {
  // Only integers up to about 9.2 trillion fit once scaled by 10^6.
  return Decimal(checked(Wide(value) * kScale));
}

std::optional<Decimal> Decimal::parse(QStringView text) {
  text = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }

  // Accumulate the digits as units; the digits past the sixth decimal only decide the rounding.
  Wide units = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  bool roundUp = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    // A second '.' falls through to the digit test and rejects the text.
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c.unicode() - u'0';
    ++digits;
    if (!point) {
      // "12.345" builds 1,000,000, then 12,000,000, then adds 300,000, 40,000 and 5,000 for
      // 12,345,000.
      units = units * 10 + digit * kScale;
      // kMax + 1 lets the magnitude of kMin through before the sign is applied, and it keeps the
      // accumulation bounded.
      if (units > Wide(kMax) + 1) return std::nullopt;
    } else if (decimals < kDecimals) {
      units += digit * pow10(kDecimals - 1 - decimals);
      ++decimals;
    } else if (decimals++ == kDecimals) {
      roundUp = digit >= 5;
    }
  }
  // A sign or a point alone is rejected; ".5" is accepted.
  if (digits == 0) return std::nullopt;

  // Rounds the magnitude before the sign is applied, so "-0.0000005" gives -1 unit.
  if (roundUp) ++units;
  if (negative) units = -units;
  if (units > kMax || units < kMin) return std::nullopt;
  return Decimal(static_cast<qint64>(units));
}

Decimal Decimal::fromDouble(double value) {
  if (!std::isfinite(value)) throw Error(QStringLiteral("Valor numérico inválido: %1").arg(value));
  if (value == 0) return Decimal();

  // "-d.dddddddddddddde+NN": the 15 significant digits and the decimal exponent of the value, as printf's
  // "%.14e" writes them.
  char buffer[40];
  // Precision 14 in scientific form writes 15 significant digits. The last byte is kept for the
  // terminator.
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
  *written.ptr = '\0';
  char* exponentMark = std::strchr(buffer, 'e');
  const int exponent = std::atoi(exponentMark + 1);
  Wide mantissa = 0;
  // Collects the digits and skips the sign and the point. 0.29 gives "2.90000000000000e-01":
  // mantissa 290000000000000, shift -9, 290000 units.
  for (char* p = buffer; p != exponentMark; ++p) {
    if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
  }
  if (value < 0) mantissa = -mantissa;

  // value = mantissa * 10^(exponent - 14), so units = mantissa * 10^(exponent - 14 + 6).
  const int shift = exponent - 14 + kDecimals;
  if (shift >= 0) {
    if (shift > 18) throwOverflow();
    return Decimal(checked(mantissa * pow10(shift)));
  }
  // A mantissa below 10^15 divided by 10^16 or more is under half a unit.
  if (-shift > 15) return Decimal();
  return Decimal(checked(divide(mantissa, pow10(-shift), Rounding::HalfAwayFromZero)));
}

Decimal Decimal::fromVariant(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return Decimal();
  switch (value.metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return fromInt(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong unsignedValue = value.toULongLong();
      // Values above kMax cannot be held and throw.
      if (unsignedValue > qulonglong(kMax)) throwOverflow();
      return fromInt(qint64(unsignedValue));
    }
    case QMetaType::Float:
    case QMetaType::Double:
      return fromDouble(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const QString text = value.toString();
      if (const std::optional<Decimal> parsed = parse(text)) return *parsed;
      throw Error(QStringLiteral("Valor numérico inválido: \"%1\"").arg(text));
    }
    default:
      throw Error(
          QStringLiteral("Tipo de valor não numérico: %1").arg(QString::fromLatin1(value.typeName())));
  }
}

double Decimal::toDouble() const {
  return double(units_) / double(kScale);
}

QString Decimal::toString() const {
  // Written digit by digit from the right into a fixed buffer: grids and exports call this for every cell.
  // Unsigned so that the most negative value has a magnitude too.
  const quint64 magnitude = units_ < 0 ? 0 - quint64(units_) : quint64(units_);
  char16_t buffer[32];
  char16_t* const end = buffer + std::size(buffer);
  char16_t* p = end;
  quint64 fraction = magnitude % kScale;
  int decimals = kDecimals;
  // 1234.5 has fraction 500000, trimmed to 50 with two decimals; -0.125 stops at 125 with three.
  while (decimals > 2 && fraction % 10 == 0) {  // at least two decimals, no trailing zeros beyond them
    fraction /= 10;
    --decimals;
  }
  for (int i = 0; i < decimals; ++i, fraction /= 10) *--p = char16_t(u'0' + fraction % 10);
  *--p = u'.';
  quint64 whole = magnitude / kScale;
  // do-while writes "0" when the integer part is zero. At most 27 characters are written, within
  // the 32.
  do {
    *--p = char16_t(u'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (units_ < 0) *--p = u'-';
  return QString(reinterpret_cast<const QChar*>(p), end - p);
}

Decimal Decimal::abs() const {
  // abs of the most negative value throws through operator-.
  return units_ < 0 ? -*this : *this;
}

Decimal Decimal::operator-() const {
  return Decimal(checked(-Wide(units_)));
}

Decimal& Decimal::operator+=(const Decimal& other) {
  units_ = checked(Wide(units_) + other.units_);
  return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) {
  units_ = checked(Wide(units_) - other.units_);
  return *this;
}

Decimal& Decimal::operator*=(const Decimal& other) {
  // A product of two qint64 values fits in 128 bits before the rescale: 1.5 times 2.25 gives
  // 3,375,000,000,000 / 10^6 = 3.375.
  units_ = checked(divide(Wide(units_) * other.units_, kScale, Rounding::HalfAwayFromZero));
  return *this;
}

Decimal& Decimal::operator/=(const Decimal& other) {
  if (other.units_ == 0) throw Error(QStringLiteral("Divisão por zero"));
  // The dividend is scaled first: 1/3 gives 10^12 / 3,000,000 = 333333 units. divideSigned handles
  // a negative divisor.
  units_ = checked(divideSigned(Wide(units_) * kScale, other.units_, Rounding::HalfAwayFromZero));
  return *this;
}

Decimal Decimal::rounded(int places, Rounding mode) const {
  if (places < 0) throw Error(QStringLiteral("Número de casas decimais inválido: %1").arg(places));
  if (places >= kDecimals) return *this;
  const qint64 step = pow10(kDecimals - places);
  // 1.005 to two places: 1,005,000 / 10,000 = 100.5, rounded to 101, times the step gives 1.01.
  return Decimal(checked(divide(units_, step, mode) * step));
}

qint64 Decimal::roundedInteger(Rounding mode) const {
  return qint64(divide(units_, kScale, mode));
}

qint64 Decimal::cents() const {
  // 12.345 is 1,234.5 ten-thousandths of a unit, so it rounds to 1235 cents.
  return qint64(divide(units_, kScale / 100, Rounding::HalfAwayFromZero));
}

}  // namespace banking::text

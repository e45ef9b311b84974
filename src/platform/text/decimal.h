#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <compare>
#include <optional>

namespace banking::text {

// How a value is brought to fewer decimal places.
enum class Rounding {
  HalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3 (what the bank files and the reports use)
  HalfEven,          // 2.5 -> 2, 3.5 -> 4
  TowardZero,        // drops the extra digits
};

// An exact amount: a signed 64-bit count of millionths (six decimal places), so sums of money never pick up
// binary floating-point error. The range is about +/-9.2 trillion; any operation whose result leaves it
// throws banking::Error, as does a division by zero.
class Decimal {
 public:
  static constexpr int kDecimals = 6;
  static constexpr qint64 kScale = 1'000'000;

  constexpr Decimal() = default;

  // The value of `units` millionths.
  static constexpr Decimal fromUnits(qint64 units) { return Decimal(units); }
  static Decimal fromInt(qint64 value);

  // Optional white space, an optional sign, digits with an optional '.' and fractional digits, optional white
  // space; at least one digit. More than six fractional digits are rounded half away from zero. Anything else
  // (a comma, an exponent, a value out of range) gives nullopt.
  static std::optional<Decimal> parse(QStringView text);

  // The double as its shortest decimal text of at most 15 significant digits, so 0.29 becomes exactly 0.29
  // and 1.005 exactly 1.005; then rounded half away from zero to six places. NaN, infinity and values out
  // of range throw banking::Error.
  static Decimal fromDouble(double value);

  // A database or settings value: null or invalid gives zero, integer types are exact, floating-point types
  // go through fromDouble and texts through parse. Unparsable text and other types throw banking::Error.
  static Decimal fromVariant(const QVariant& value);

  constexpr qint64 units() const { return units_; }
  double toDouble() const;

  // Canonical text with '.' as decimal point and at least two decimals: "1234.50", "-0.125", "0.00".
  QString toString() const;

  constexpr bool isZero() const { return units_ == 0; }
  constexpr bool isNegative() const { return units_ < 0; }
  Decimal abs() const;
  Decimal operator-() const;

  Decimal& operator+=(const Decimal& other);
  Decimal& operator-=(const Decimal& other);
  Decimal& operator*=(const Decimal& other);
  Decimal& operator/=(const Decimal& other);

  friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
  friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
  // Products and quotients are rounded half away from zero at the sixth decimal.
  friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
  friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

  friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;
  friend constexpr bool operator==(const Decimal&, const Decimal&) = default;

  // The value rounded to `places` decimals (0..6; more than 6 changes nothing). Throws banking::Error for
  // negative places.
  Decimal rounded(int places, Rounding mode = Rounding::HalfAwayFromZero) const;

  // The value rounded to an integer.
  qint64 roundedInteger(Rounding mode = Rounding::HalfAwayFromZero) const;

  // The value in cents (value x 100, rounded half away from zero): what bank files write with a mask of
  // zeros.
  qint64 cents() const;

 private:
  constexpr explicit Decimal(qint64 units) : units_(units) {}

  qint64 units_ = 0;
};

}  // namespace banking::text

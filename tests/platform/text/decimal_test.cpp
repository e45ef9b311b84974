/*
 * Tests a fixed-point Decimal held as a 64-bit count of millionths, its units: 12 is 12,000,000
 * units. Parsing, conversion from double and QVariant, text output, arithmetic, rounding modes and
 * cents are checked. Overflow, division by zero and bad input are expected to throw Error instead
 * of wrapping or returning zero.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>
#include <QDate>
#include <limits>

#include "platform/error.h"

namespace banking::text {
namespace {

// value() on an empty optional throws std::bad_optional_access, so a literal that fails to parse
// stops the test instead of becoming zero.
Decimal d(const char* text) {
  return Decimal::parse(QString::fromLatin1(text)).value();
}

TEST(DecimalTest, ParseAcceptsPlainDecimalText) {
  struct Case {
    const char* text;
    qint64 units;
  };
  // The last two rows are the qint64 extremes divided by 10^6, so the whole range parses exactly;
  // one unit more is rejected in the next test.
  const Case cases[] = {
      {"0", 0},
      {"12", 12'000'000},
      {"-12.5", -12'500'000},
      {"+3.25", 3'250'000},
      {"  7.000001  ", 7'000'001},
      {".5", 500'000},
      {"5.", 5'000'000},
      {"-0", 0},
      {"0001.10", 1'100'000},
      // Seven or more decimals round half away from zero at the sixth.
      {"0.0000005", 1},
      {"0.00000049999", 0},
      {"-0.0000005", -1},
      {"1.2345674999", 1'234'567},
      {"9223372036854.775807", std::numeric_limits<qint64>::max()},
      {"-9223372036854.775808", std::numeric_limits<qint64>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Decimal> parsed = Decimal::parse(QString::fromLatin1(c.text));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->units(), c.units);
  }
}

TEST(DecimalTest, ParseRejectsAnythingElse) {
  // Only optional outer blanks, one sign, digits and one dot are accepted. "9223372036854.775808"
  // is one unit past the maximum, and "9223372036854.7758075" rounds up to that same value, so
  // both must fail.
  for (const char* text : {"", " ", "-", ".", "+.", "1,5", "1.2.3", "1e3", "12a", "- 1", "1 000", "0x10",
                           "9223372036854.775808", "99999999999999999999999", "9223372036854.7758075"}) {
    EXPECT_FALSE(Decimal::parse(QString::fromLatin1(text)).has_value()) << text;
  }
}

TEST(DecimalTest, FromDoubleGoesThroughFifteenSignificantDigits) {
  struct Case {
    double value;
    qint64 units;
  };
  // The nearest double to 1.005 lies just below it, but written with 15 significant digits it
  // reads 1.00500000000000, which gives 1,005,000 units, not 1,004,999. 0.1 + 0.2 is
  // 0.30000000000000004, which becomes 0.3 at 15 digits.
  const Case cases[] = {
      {0.29, 290'000},
      {1.005, 1'005'000},
      {2.675, 2'675'000},
      {-1.005, -1'005'000},
      {0.1 + 0.2, 300'000},
      {1234567.89, 1'234'567'890'000},
      {0.0, 0},
      {0.0000005, 1},
      {-0.0000005, -1},
      {0.00000049, 0},
      {1e-20, 0},
      {123456789.123456789, 123'456'789'123'457},  // 15 digits: 123456789.123457
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Decimal::fromDouble(c.value).units(), c.units);
  }
  // 1e20 is far above the largest value, about 9.2e12. NaN and infinity have no decimal value.
  EXPECT_THROW(Decimal::fromDouble(1e20), Error);
  EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()), Error);
  EXPECT_THROW(Decimal::fromDouble(-std::numeric_limits<double>::infinity()), Error);
}

TEST(DecimalTest, FromVariant) {
  EXPECT_TRUE(Decimal::fromVariant(QVariant()).isZero());
  // A typed but empty QVariant, as a SQL NULL arrives, counts as zero, like an invalid QVariant.
  EXPECT_TRUE(Decimal::fromVariant(QVariant(QMetaType::fromType<double>())).isZero());  // SQL NULL
  EXPECT_EQ(Decimal::fromVariant(QVariant(42)), Decimal::fromInt(42));
  EXPECT_EQ(Decimal::fromVariant(QVariant(qlonglong(-9'000'000'000'000))),
            Decimal::fromInt(-9'000'000'000'000));
  EXPECT_EQ(Decimal::fromVariant(QVariant(0.29)), d("0.29"));
  EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral(" 12.34 "))), d("12.34"));
  EXPECT_THROW(Decimal::fromVariant(QVariant(QStringLiteral("12,34"))), Error);
  // 2^63 is far beyond the roughly 9.2e12 whole units that fit.
  EXPECT_THROW(Decimal::fromVariant(QVariant(qulonglong(1) << 63)), Error);
  EXPECT_THROW(Decimal::fromVariant(QVariant(QDate(2026, 1, 1))), Error);
}

// Output shows at least two decimals and then only the significant ones: 1234.5 gives 1234.50,
// while -0.125 keeps all three.
TEST(DecimalTest, ToStringKeepsTwoDecimalsAndDropsFurtherZeros) {
  EXPECT_EQ(d("1234.5").toString(), "1234.50");
  EXPECT_EQ(d("0").toString(), "0.00");
  EXPECT_EQ(d("-0.125").toString(), "-0.125");
  EXPECT_EQ(d("-0.5").toString(), "-0.50");
  EXPECT_EQ(d("0.000001").toString(), "0.000001");
  EXPECT_EQ(Decimal::fromUnits(std::numeric_limits<qint64>::min()).toString(), "-9223372036854.775808");
  EXPECT_DOUBLE_EQ(d("-1234.56").toDouble(), -1234.56);
}

TEST(DecimalTest, ArithmeticIsExactAndRoundsProductsAndQuotients) {
  EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
  EXPECT_EQ(d("10") - d("10.01"), d("-0.01"));
  // 123,456 cents times 15 hundredths is 18,518,400 ten-thousandths, 185.184, with no rounding.
  EXPECT_EQ(d("1234.56") * d("0.15"), d("185.184"));
  EXPECT_EQ(d("0.000001") * d("0.5"), d("0.000001"));  // half a unit rounds away from zero
  EXPECT_EQ(d("-0.000001") * d("0.5"), d("-0.000001"));
  EXPECT_EQ(d("0.000001") * d("0.4"), d("0"));
  // 10/3 is cut at the sixth decimal, 3.333333. 2/3 rounds its seventh digit up to 0.666667, and
  // 2/-3 mirrors that away from zero.
  EXPECT_EQ(d("10") / d("3"), d("3.333333"));
  EXPECT_EQ(d("2") / d("3"), d("0.666667"));
  EXPECT_EQ(d("2") / d("-3"), d("-0.666667"));
  EXPECT_EQ(d("-1") / d("8"), d("-0.125"));
  // The intermediate product exceeds 64 bits but the result fits.
  EXPECT_EQ(d("9000000000000") * d("0.5"), d("4500000000000"));
  EXPECT_EQ(d("9000000000000") / d("1000"), d("9000000000"));

  EXPECT_EQ(-d("1.5"), d("-1.5"));
  EXPECT_EQ(d("-1.5").abs(), d("1.5"));
  EXPECT_TRUE(d("-0.000001").isNegative());
  EXPECT_LT(d("-2"), d("-1.999999"));
  EXPECT_GT(d("0.01"), Decimal());
}

TEST(DecimalTest, ErrorsThrow) {
  // The qint64 extremes in units, so one step past either must throw.
  const Decimal max = Decimal::fromUnits(std::numeric_limits<qint64>::max());
  const Decimal min = Decimal::fromUnits(std::numeric_limits<qint64>::min());
  try {
    d("1") / Decimal();
    FAIL() << "division by zero did not throw";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), QString::fromUtf8("Divisão por zero"));
  }
  EXPECT_THROW(max + Decimal::fromUnits(1), Error);
  EXPECT_THROW(min - Decimal::fromUnits(1), Error);
  EXPECT_THROW(max * d("2"), Error);
  EXPECT_THROW(max / d("0.5"), Error);
  // min has no positive counterpart in two's complement, so negating it or taking its abs() must
  // throw.
  EXPECT_THROW(-min, Error);
  EXPECT_THROW(min.abs(), Error);
  // 10^13 whole units is 10^19 millionths, above qint64's maximum of about 9.22e18.
  EXPECT_THROW(Decimal::fromInt(10'000'000'000'000), Error);
  EXPECT_THROW(d("1").rounded(-1), Error);
}

// Each row lists the result in three modes. Plain rounded() is half away from zero. On the tie
// 2.345, half-even keeps the even 4, but 2.3451 is no tie and goes up in that mode too. Asking for
// 9 places, beyond the six stored, leaves the value as it is.
TEST(DecimalTest, RoundingModes) {
  struct Case {
    const char* value;
    int places;
    const char* awayFromZero;
    const char* even;
    const char* towardZero;
  };
  const Case cases[] = {
      {"2.345", 2, "2.35", "2.34", "2.34"},
      {"2.355", 2, "2.36", "2.36", "2.35"},
      {"-2.345", 2, "-2.35", "-2.34", "-2.34"},
      {"2.3451", 2, "2.35", "2.35", "2.34"},
      {"2.5", 0, "3", "2", "2"},
      {"3.5", 0, "4", "4", "3"},
      {"-2.5", 0, "-3", "-2", "-2"},
      {"-0.4", 0, "0", "0", "0"},
      {"1.234567", 6, "1.234567", "1.234567", "1.234567"},
      {"1.234567", 9, "1.234567", "1.234567", "1.234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.places);
    EXPECT_EQ(d(c.value).rounded(c.places), d(c.awayFromZero));
    EXPECT_EQ(d(c.value).rounded(c.places, Rounding::HalfEven), d(c.even));
    EXPECT_EQ(d(c.value).rounded(c.places, Rounding::TowardZero), d(c.towardZero));
  }
  // roundedInteger applies the same modes and returns a whole number.
  EXPECT_EQ(d("2.5").roundedInteger(), 3);
  EXPECT_EQ(d("-2.5").roundedInteger(), -3);
  EXPECT_EQ(d("2.5").roundedInteger(Rounding::HalfEven), 2);
  EXPECT_EQ(d("-2.9").roundedInteger(Rounding::TowardZero), -2);
}

TEST(DecimalTest, CentsRoundHalfAwayFromZero) {
  // Cents round half away from zero at two places: 1.005 gives 101, while 12.344999 is below half
  // and gives 1234. fromDouble(0.29) gives exactly 29 because of the 15-digit step.
  EXPECT_EQ(d("1.005").cents(), 101);
  EXPECT_EQ(d("-1.005").cents(), -101);
  EXPECT_EQ(d("12.344999").cents(), 1234);
  EXPECT_EQ(d("1234567.89").cents(), 123456789);
  EXPECT_EQ(Decimal::fromDouble(0.29).cents(), 29);
}

}  // namespace
}  // namespace banking::text

/*
 * Checks FormatFloat's mask language, its separator settings, the three FloatToStrF formats and
 * FormatInteger. Values come in as Decimal text, so rounding is half away from zero on the exact
 * value, with no double error. By default ',' in a mask writes '.' for thousands and '.' writes
 * ',' for decimals.
 */
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

namespace banking::text {
namespace {

// value() throws if a literal does not parse, so a typo fails loudly.
Decimal d(const char* text) {
  return Decimal::parse(QString::fromLatin1(text)).value();
}

TEST(FormatFloatTest, Masks) {
  struct Case {
    const char* mask;
    const char* value;
    const char* expected;
  };
  // "#,##0.00" with 999.999 rounds to 1000.00 before grouping, so the carry adds a group:
  // 1.000,00. "0,000" with 12 pads to four digits and groups them, 0.012. A negative section
  // formats the absolute value, so its own parentheses carry the sign. The zero section applies
  // when the value rounds to zero: -0.004 does, 0.005 becomes 0,01. Quoting 'a;b' keeps its ';'
  // from starting a new section.
  const Case cases[] = {
      // Grouping and decimals.
      {"###,###,##0.00", "1234567.89", "1.234.567,89"},
      {"###,###,##0.00", "0.5", "0,50"},
      {"###,###,##0.00", "-1234.5", "-1.234,50"},
      {"#,##0.00", "999.999", "1.000,00"},
      {"#,##0", "1234567", "1.234.567"},
      {"0,000", "12", "0.012"},
      // Half away from zero on the exact value: no binary representation error.
      {"0.00", "2.675", "2,68"},
      {"0.00", "1.005", "1,01"},
      {"0.00", "0.005", "0,01"},
      {"0.00", "0.29", "0,29"},
      {"0.00", "-2.675", "-2,68"},
      {"0", "2.5", "3"},
      {"0", "-2.5", "-3"},
      // Never a negative zero.
      {"0.00", "-0.001", "0,00"},
      {"0", "-0.4", "0"},
      // Zeros always write, '#' only when significant; digits the mask has no room for still appear.
      {"000000", "42", "000042"},
      {"00", "12345", "12345"},
      {"#,##0", "0", "0"},
      {"#.##", "0.5", ",5"},
      {"#", "0", ""},
      {"0.0#", "1.5", "1,5"},
      {"0.0#", "1.25", "1,25"},
      {"0.##", "1", "1"},
      {"0.0000000", "1.5", "1,5000000"},
      {".00", "12.5", "12,50"},
      // Bank files: the amount in cents with a mask of zeros.
      {"000000000000000", "123456789", "000000123456789"},
      // Literals, quoted or not.
      {"R$ #,##0.00", "-5", "-R$ 5,00"},
      {"\"R$ \"#,##0.00", "1234.5", "R$ 1.234,50"},
      {"'#'0", "7", "#7"},
      {"00000-000", "1310100", "01310-100"},
      {"0.00 'kg'", "1.5", "1,50 kg"},
      // Sections: positive; negative (absolute value); zero. Empty ones fall back to the first.
      {"0.00;(0.00)", "-5", "(5,00)"},
      {"0.00;(0.00)", "5", "5,00"},
      {"0.00;(0.00);'zero'", "0", "zero"},
      {"0.00;(0.00);'zero'", "-0.004", "zero"},
      {"0.00;(0.00);'zero'", "0.005", "0,01"},
      {"0.00;;'zero'", "-5", "-5,00"},
      {"0.00;'a;b'0", "-5", "a;b5"},
      // An empty mask writes the plain value.
      {"", "1234.5", "1234,5"},
      {"", "-0.125", "-0,125"},
      {"", "7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask \"" << c.mask << "\" value " << c.value);
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), d(c.value)), QString::fromLatin1(c.expected));
  }
}

TEST(FormatFloatTest, OtherSettings) {
  // The mask stays the same while the two output characters swap, so the mask's ',' and '.' act as
  // placeholders.
  FormatSettings settings;
  settings.thousandSeparator = u',';
  settings.decimalSeparator = u'.';
  EXPECT_EQ(FormatFloat("#,##0.00", d("1234567.891"), settings), "1,234,567.89");
}

TEST(FloatToStrFTest, Formats) {
  struct Case {
    const char* value;
    FloatFormat format;
    int digits;
    const char* expected;
  };
  // digits is the number of decimal places, and a negative count acts as zero: 1.5 with -3 gives
  // 2. Currency puts the minus sign before R$. -0.004 rounds to zero and loses its sign.
  const Case cases[] = {
      {"1234.5", FloatFormat::Fixed, 2, "1234,50"},
      {"1234.5", FloatFormat::Number, 2, "1.234,50"},
      {"1234.5", FloatFormat::Currency, 2, "R$ 1.234,50"},
      {"-1234.5", FloatFormat::Fixed, 2, "-1234,50"},
      {"-1234.5", FloatFormat::Number, 2, "-1.234,50"},
      {"-1234.5", FloatFormat::Currency, 2, "-R$ 1.234,50"},
      {"1234567.89", FloatFormat::Number, 2, "1.234.567,89"},
      {"0.005", FloatFormat::Fixed, 2, "0,01"},
      {"1.005", FloatFormat::Currency, 2, "R$ 1,01"},
      {"2.675", FloatFormat::Number, 2, "2,68"},
      {"0.29", FloatFormat::Fixed, 2, "0,29"},
      {"-0.004", FloatFormat::Currency, 2, "R$ 0,00"},
      {"-0.4", FloatFormat::Fixed, 0, "0"},
      {"1234.5678", FloatFormat::Number, 0, "1.235"},
      {"1.5", FloatFormat::Fixed, 4, "1,5000"},
      {"1.5", FloatFormat::Fixed, -3, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " format " << int(c.format) << " digits " << c.digits);
    // 15 is passed as the precision in every row. Only the format and the number of digits vary.
    EXPECT_EQ(FloatToStrF(d(c.value), c.format, 15, c.digits), QString::fromLatin1(c.expected));
  }
}

TEST(FormatIntegerTest, WritesPlainIntegers) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(1234567), "1234567");
  EXPECT_EQ(FormatInteger(-42), "-42");
}

}  // namespace
}  // namespace banking::text

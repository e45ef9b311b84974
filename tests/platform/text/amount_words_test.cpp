/*
 * Tests ValorPorExtenso, which writes a Decimal amount in Portuguese words as reais and centavos,
 * and FatiasExtenso, which cuts such words into pieces of given widths. The table shows rounding
 * to cents before writing, and the words for one, hundreds, thousands, millions and billions. It
 * also shows where "e", commas and "de" appear, and which amounts are out of range.
 */
#include "platform/text/amount_words.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace banking::text {
namespace {

// The cases are written as text; value() takes the parsed amount, so every case must be a
// well-formed number.
Decimal d(const char* text) {
  return Decimal::parse(QString::fromLatin1(text)).value();
}

TEST(ValorPorExtensoTest, WritesReaisAndCentavos) {
  struct Case {
    const char* value;
    const char* words;
  };
  // Rounding happens before the words: 0.005 becomes 0.01, "um centavo", and 1.999 becomes 2.00,
  // "dois reais" with no centavos.
  const Case cases[] = {
      {"0", "zero reais"},
      {"0.01", "um centavo"},
      {"0.5", "cinquenta centavos"},
      {"0.005", "um centavo"},  // rounded to cents first
      {"1", "um real"},
      {"1.999", "dois reais"},
      {"2.50", "dois reais e cinquenta centavos"},
      {"1.01", "um real e um centavo"},
      {"14", "quatorze reais"},
      {"17.19", "dezessete reais e dezenove centavos"},
      {"20", "vinte reais"},
      {"99", "noventa e nove reais"},
      {"100", "cem reais"},
      {"101", "cento e um reais"},
      {"110", "cento e dez reais"},
      {"999", "novecentos e noventa e nove reais"},
      {"1000", "mil reais"},
      {"1001.10", "mil e um reais e dez centavos"},
      {"1100", "mil e cem reais"},
      {"1101", "mil cento e um reais"},
      {"1999.99", "mil novecentos e noventa e nove reais e noventa e nove centavos"},
      {"2345", "dois mil trezentos e quarenta e cinco reais"},
      {"1001001", "um milhão, mil e um reais"},
      {"1001101", "um milhão, mil cento e um reais"},
      {"100000", "cem mil reais"},
      {"1000000", "um milhão de reais"},
      {"2000000", "dois milhões de reais"},
      {"2000000.50", "dois milhões de reais e cinquenta centavos"},
      {"2000001", "dois milhões e um reais"},
      {"1200000", "um milhão e duzentos mil reais"},
      {"1234000", "um milhão, duzentos e trinta e quatro mil reais"},
      {"1234567.89",
       "um milhão, duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove "
       "centavos"},
      {"1000000000", "um bilhão de reais"},
      {"1500000000", "um bilhão e quinhentos milhões de reais"},
      {"3000001000", "três bilhões e mil reais"},
      {"999999999999.99",
       "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e "
       "nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
  };
  for (const Case& c : cases) {
    // The trace puts the amount of a failing case into the failure message.
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ValorPorExtenso(d(c.value)), QString::fromUtf8(c.words));
  }
}

TEST(ValorPorExtensoTest, RejectsNegativeAndTooLargeAmounts) {
  EXPECT_THROW(ValorPorExtenso(d("-0.01")), Error);
  EXPECT_THROW(ValorPorExtenso(d("1000000000000")), Error);
  // 999999999999.99 is still written, but this value rounds to 1000000000000.00, so the range is
  // checked after rounding.
  EXPECT_THROW(ValorPorExtenso(d("999999999999.995")), Error);  // rounds up to a trillion
}

TEST(FatiasExtensoTest, CutsAtTheWidthsAndRefusesWordsThatDoNotFit) {
  struct Case {
    const char* words;
    QList<int> widths;
    std::optional<QStringList> slices;
  };
  // "um real" has 7 characters, and the cuts fall anywhere, even inside a word. Widths 5 and 5
  // give "um re" and "al"; widths 3 and 3 leave room for only 6, so the result is nullopt. Empty
  // words give one empty piece per width.
  const Case cases[] = {
      {"um real", {5, 5}, QStringList{"um re", "al"}},
      {"um real", {7, 5}, QStringList{"um real", ""}},
      {"um real", {3, 2, 2}, QStringList{"um ", "re", "al"}},
      {"um real", {3, 3}, std::nullopt},  // one character left over
      {"", {4, 4}, QStringList{"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(FatiasExtenso(QString::fromUtf8(c.words), c.widths), c.slices);
  }
}

}  // namespace
}  // namespace banking::text

/*
 * Checks the text helpers used for fixed-width fields. Zero and blank padding never cut, and a
 * width of zero or less adds nothing. Also covered: repetition, filtering to ASCII digits,
 * zero-padding a number read through a double, trimming of blanks only, right alignment, character
 * replacement and ASCII-only upper case.
 */
#include "platform/text/padding.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace banking::text {
namespace {

TEST(PaddingTest, PadsToWidthButNeverCuts) {
  // RetZero pads on the left with zeros, while RetSpace, below, pads on the right with blanks.
  EXPECT_EQ(RetZero("42", 5), "00042");
  EXPECT_EQ(RetZero("12345", 5), "12345");
  EXPECT_EQ(RetZero("1234567", 5), "1234567");
  EXPECT_EQ(RetZero("", 3), "000");
  EXPECT_EQ(RetZero("7", 0), "7");
  EXPECT_EQ(RetZero("7", -2), "7");

  EXPECT_EQ(RetSpace("AB", 5), "AB   ");
  EXPECT_EQ(RetSpace("ABCDEFG", 5), "ABCDEFG");
  EXPECT_EQ(RetSpace("", 2), "  ");
  EXPECT_EQ(RetSpace("AB", -1), "AB");
}

TEST(PaddingTest, RepeatsCharacters) {
  EXPECT_EQ(Brancos(3), "   ");
  EXPECT_EQ(Brancos(0), "");
  EXPECT_EQ(Brancos(-4), "");
  EXPECT_EQ(RepeteCaractere(u'*', 4), "****");
  EXPECT_EQ(RepeteCaractere(u'Ç', 2), QString::fromUtf8("ÇÇ"));
  EXPECT_EQ(RepeteCaractere(u'*', -1), "");
}

TEST(PaddingTest, ApenasNumerosKeepsOnlyAsciiDigits) {
  EXPECT_EQ(ApenasNumeros("11.222.333/0001-81"), "11222333000181");
  EXPECT_EQ(ApenasNumeros("abc"), "");
  // Other scripts' digits are not ASCII digits: Arabic-Indic three, full-width seven, superscript two.
  EXPECT_EQ(ApenasNumeros(QString::fromUtf8("1\u0663 2\uFF17 3²")), "123");
}

// The digits are kept, read as a number and zero-padded to 15 or 8. Text with no digits is zero.
// For example, "12.345-6" gives 123456, which pads to 000000000123456. Eight is a minimum width:
// 123456789 keeps all nine digits.
TEST(PaddingTest, NumeroZerosWritesTheDigitsAsANumber) {
  struct Case {
    const char* text;
    const char* zeros15;
    const char* zeros8;
  };
  const Case cases[] = {
      {"", "000000000000000", "00000000"},
      {"R$ --", "000000000000000", "00000000"},
      {"0000", "000000000000000", "00000000"},
      {"12.345-6", "000000000123456", "00123456"},
      {"000987", "000000000000987", "00000987"},
      {"123456789", "000000123456789", "123456789"},
      {"999999999999999", "999999999999999", "999999999999999"},
      // Past 15 significant digits the double keeps the first 15, rounded, and zeros follow.
      {"1234567890123456", "1234567890123460", "1234567890123460"},
      {"12345678901234567", "12345678901234600", "12345678901234600"},
      {"99999999999999999", "100000000000000000", "100000000000000000"},
      // A CNPJ: a numeric one is a number; an alphanumeric one keeps its letters, upper-cased, instead of
      // becoming the number 123450135 of some other company.
      {"11.222.333/0001-81", "011222333000181", "11222333000181"},
      {"12.ABC.345/01DE-35", "012ABC34501DE35", "12ABC34501DE35"},
      {"12.abc.345/01de-35", "012ABC34501DE35", "12ABC34501DE35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumeroZeros15(c.text), c.zeros15);
    EXPECT_EQ(NumeroZeros8(c.text), c.zeros8);
  }
  // 400 nines exceed the largest double, about 1.8e308, and must throw.
  EXPECT_THROW(NumeroZeros15(QString(400, u'9')), Error);
}

TEST(PaddingTest, TrimsOnlyBlanks) {
  // Only the space character counts as a blank.
  EXPECT_EQ(TrimDireita("  a b  "), "  a b");
  EXPECT_EQ(TrimEsquerda("  a b  "), "a b  ");
  EXPECT_EQ(TrimBrancos("  a b  "), "a b");
  EXPECT_EQ(TrimBrancos("    "), "");
  // Tabs, line ends and the no-break space are not blanks.
  EXPECT_EQ(TrimBrancos("\t a \r\n"), "\t a \r\n");
  EXPECT_EQ(TrimBrancos(QString::fromUtf8("\u00A0a ")), QString::fromUtf8("\u00A0a"));
}

// The blanks added are the width minus the untrimmed length, and the text is then trimmed. " 12"
// at width 5 gets 5 - 3 = 2 blanks plus "12". "12  " at width 6 gets 6 - 4 = 2.
TEST(PaddingTest, AlinhaDireitaCountsBlanksFromTheUntrimmedText) {
  EXPECT_EQ(AlinhaDireita("12", 5), "   12");
  EXPECT_EQ(AlinhaDireita(" 12", 5), "  12");
  EXPECT_EQ(AlinhaDireita("12  ", 6), "  12");
  // Text longer than the width is returned whole.
  EXPECT_EQ(AlinhaDireita("123456", 4), "123456");
}

TEST(PaddingTest, TrocaCaractereReplacesEveryOccurrence) {
  EXPECT_EQ(TrocaCaractere("1.234.567", u'.', u','), "1,234,567");
  EXPECT_EQ(TrocaCaractere("abc", u'x', u'y'), "abc");
}

TEST(PaddingTest, UpperAZChangesOnlyAsciiLetters) {
  // ç and ã are not ASCII letters, so they stay lower-case.
  EXPECT_EQ(UpperAZ(QString::fromUtf8("ação")), QString::fromUtf8("AçãO"));
  EXPECT_EQ(UpperAZ(QString::fromUtf8("az AZ 09 ÿ ß é")), QString::fromUtf8("AZ AZ 09 ÿ ß é"));
}

}  // namespace
}  // namespace banking::text

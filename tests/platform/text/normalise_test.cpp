/*
 * Checks that RemoveAcentos sends each character through a replacement table. Each listed
 * character becomes a plain letter, a digit or a blank, or passes unchanged. Plain ASCII passes
 * through except the double and single quotes, which become blanks.
 */
#include "platform/text/normalise.h"

#include <gtest/gtest.h>
#include <string_view>

#include "platform/text/padding.h"

namespace banking::text {
namespace {

QString fromUtf8(const char* text) {
  return QString::fromUtf8(text);
}

TEST(RemoveAcentosTest, ReplacesAccentsInNames) {
  EXPECT_EQ(RemoveAcentos(fromUtf8("São João d'Ávila")), "Sao Joao d Avila");
  // Ü and ü are in the kept row, so Über and Müller come out unchanged.
  EXPECT_EQ(RemoveAcentos(fromUtf8("AÇÃO Coração Pêssego Über")), fromUtf8("ACAO Coracao Pessego Über"));
  EXPECT_EQ(RemoveAcentos(fromUtf8("Müller")), fromUtf8("Müller"));
  // UpperAZ upper-cases only ASCII letters, giving "AçãO". RemoveAcentos then folds ç and ã to
  // lower-case c and a, hence the mixed case.
  EXPECT_EQ(RemoveAcentos(UpperAZ(fromUtf8("ação"))), "AcaO");
  EXPECT_EQ(RemoveAcentos(""), "");
}

// The first and last character of each range of the table, grouped by what they become, and characters
// next to them that the table leaves alone.
TEST(RemoveAcentosTest, FollowsTheReplacementTable) {
  // Marks a row whose characters must come back unchanged. 0 can mark it because no row's
  // replacement is U+0000.
  constexpr char16_t kKept = 0;
  struct Row {
    char16_t replacement;
    std::u16string_view characters;
  };
  const Row rows[] = {
      {u' ', u"\x22\x27\xA3\xA4\xA9\xAC\xB1\xB6\xBC\xBF\xDE\xF7\xFE\x201D\x2020\x2021"},
      {u'A', u"\xC0\xC6"},
      {u'C', u"\xC7"},
      {u'D', u"\xD0"},
      {u'E', u"\xC8\xCB"},
      {u'I', u"\xA1\xCC\xCF"},
      {u'N', u"\xD1"},
      {u'O', u"\xD2\xD6\xD8"},
      {u'R', u"\x152"},
      {u'S', u"\x153\x160"},
      {u'U', u"\xD9\xDB"},
      {u'Y', u"\xDD\x178"},
      {u'Z', u"\x17D"},
      {u'a', u"\xA6\xAA\xE0\xE6"},
      {u'b', u"\xDF"},
      {u'c', u"\xA2\xE7"},
      {u'e', u"\xE8\xEB"},
      {u'f', u"\x192"},
      {u'i', u"\xEC\xEF"},
      {u'n', u"\xF1"},
      {u'o', u"\xA7\xB0\xBA\xF2\xF6\xF8"},
      {u'u', u"\xB5\xF9\xFB"},
      {u'y', u"\xA5\xFD\xFF"},
      {u'z', u"\x17E"},
      {u'2', u"\xB2"},
      {u'3', u"\xB3"},
      {kKept, u"\xA0\xAB\xAE\xB4\xB7\xB9\xBB\xD7\xDC\xF0\xFC\x161\x201C\x2022\x20AC"},
  };
  for (const Row& row : rows) {
    for (char16_t c : row.characters) {
      // For a kept character the expected text is the character itself.
      const QString expected(QChar(row.replacement == kKept ? c : row.replacement));
      EXPECT_EQ(RemoveAcentos(QString(QChar(c))), expected) << "U+" << QString::number(c, 16).toStdString();
    }
  }
}

TEST(RemoveAcentosTest, KeepsPlainAsciiExceptTheQuotes) {
  // Covers all 128 ASCII codes, control characters included.
  for (char16_t c = 0; c < 0x80; ++c) {
    const QString text(QChar{c});
    const QString expected = (c == u'"' || c == u'\'') ? QStringLiteral(" ") : text;
    EXPECT_EQ(RemoveAcentos(text), expected) << "code " << int(c);
  }
}

}  // namespace
}  // namespace banking::text

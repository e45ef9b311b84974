#include "platform/text/normalise.h"

#include <gtest/gtest.h>

#include "platform/text/padding.h"

namespace banking::text {
namespace {

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

TEST(RemoveAcentosTest, ReplacesAccentsInNames) {
  EXPECT_EQ(RemoveAcentos(fromUtf8("São João d'Ávila")), "Sao Joao d Avila");
  EXPECT_EQ(RemoveAcentos(fromUtf8("AÇÃO Coração Pêssego Über")), fromUtf8("ACAO Coracao Pessego Über"));
  EXPECT_EQ(RemoveAcentos(fromUtf8("Müller")), fromUtf8("Müller"));
  EXPECT_EQ(RemoveAcentos(UpperAZ(fromUtf8("ação"))), "AcaO");
  EXPECT_EQ(RemoveAcentos(""), "");
}

// The first and last character of each range, and the neighbours the table leaves alone.
TEST(RemoveAcentosTest, FollowsTheReplacementTable) {
  struct Case {
    char16_t character;
    char16_t expected;
  };
  const Case cases[] = {
      {0x0022, u' '}, {0x0027, u' '}, {0x00A3, u' '}, {0x00A4, u' '}, {0x00A9, u' '}, {0x00AC, u' '},
      {0x00B1, u' '}, {0x00B6, u' '}, {0x00BC, u' '}, {0x00BF, u' '}, {0x00DE, u' '}, {0x00F7, u' '},
      {0x00FE, u' '}, {0x201D, u' '}, {0x2020, u' '}, {0x2021, u' '},  //
      {0x00C0, u'A'}, {0x00C6, u'A'}, {0x00C7, u'C'}, {0x00D0, u'D'}, {0x00C8, u'E'}, {0x00CB, u'E'},
      {0x00A1, u'I'}, {0x00CC, u'I'}, {0x00CF, u'I'}, {0x00D1, u'N'}, {0x00D2, u'O'}, {0x00D6, u'O'},
      {0x00D8, u'O'}, {0x0152, u'R'}, {0x0153, u'S'}, {0x0160, u'S'}, {0x00D9, u'U'}, {0x00DB, u'U'},
      {0x00DD, u'Y'}, {0x0178, u'Y'}, {0x017D, u'Z'},  //
      {0x00A6, u'a'}, {0x00AA, u'a'}, {0x00E0, u'a'}, {0x00E6, u'a'}, {0x00DF, u'b'}, {0x00A2, u'c'},
      {0x00E7, u'c'}, {0x00E8, u'e'}, {0x00EB, u'e'}, {0x0192, u'f'}, {0x00EC, u'i'}, {0x00EF, u'i'},
      {0x00F1, u'n'}, {0x00A7, u'o'}, {0x00B0, u'o'}, {0x00BA, u'o'}, {0x00F2, u'o'}, {0x00F6, u'o'},
      {0x00F8, u'o'}, {0x00B5, u'u'}, {0x00F9, u'u'}, {0x00FB, u'u'}, {0x00A5, u'y'}, {0x00FD, u'y'},
      {0x00FF, u'y'}, {0x017E, u'z'}, {0x00B2, u'2'}, {0x00B3, u'3'},
      // Kept: not in the table.
      {0x00A0, 0x00A0}, {0x00AB, 0x00AB}, {0x00AE, 0x00AE}, {0x00B4, 0x00B4}, {0x00B7, 0x00B7},
      {0x00B9, 0x00B9}, {0x00BB, 0x00BB}, {0x00D7, 0x00D7}, {0x00DC, 0x00DC}, {0x00F0, 0x00F0},
      {0x00FC, 0x00FC}, {0x0161, 0x0161}, {0x201C, 0x201C}, {0x2022, 0x2022}, {0x20AC, 0x20AC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::number(c.character, 16).toStdString());
    EXPECT_EQ(RemoveAcentos(QString(QChar(c.character))), QString(QChar(c.expected)));
  }
}

TEST(RemoveAcentosTest, KeepsPlainAsciiExceptTheQuotes) {
  for (char16_t c = 0; c < 0x80; ++c) {
    const QString text(QChar{c});
    const QString expected = (c == u'"' || c == u'\'') ? QStringLiteral(" ") : text;
    EXPECT_EQ(RemoveAcentos(text), expected) << "code " << int(c);
  }
}

}  // namespace
}  // namespace banking::text

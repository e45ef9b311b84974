/*
 * Checks the text lines linhasCopia builds for a check copy: head lines at fixed columns, the
 * amount in words, one line per paid title, and blank lines filling each 34-line page. More than
 * 14 titles spill onto a second page, which opens with a 21-line continuation head that repeats
 * the bank, date and payee lines. copia builds a copy with a fixed amount and any number of
 * identical titles.
 */
#include "printing/checks/check_copy.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace banking::printing::checks {
namespace {

text::Decimal d(const char* value) {
  return text::Decimal::parse(QString::fromLatin1(value)).value();
}

// Titles are numbered from 4501, padded to 10, carry a 40-character name and 100.50 each; the
// amount stays 1510.00 whatever their count.
CopiaCheque copia(int titulos) {
  CopiaCheque c{QStringLiteral("Banco Cooperativo Sicoob S.A."),
                QStringLiteral("3069"),
                QDate(2026, 12, 14),
                QStringLiteral("1001"),
                d("1510.00"),
                QStringLiteral("Cooperativa Agrícola do Vale"),
                {}};
  for (int i = 1; i <= titulos; ++i) {
    c.titulos.append({QStringLiteral("NF"), QStringLiteral("%1").arg(4500 + i).leftJustified(10),
                      QStringLiteral("Sementes Boa Safra").leftJustified(40), d("100.50")});
  }
  return c;
}

TEST(CheckCopyTest, HeadLinesStandAtTheirColumns) {
  const QStringList l = linhasCopia(copia(2), 7);
  // "Copia: 7/1" is copy 7, page 1.
  EXPECT_EQ(l[0], QString(46, ' ') + "Copia: 7/1");
  EXPECT_EQ(l[1], QString(12, ' ') + "Banco Cooperativo Sicoob S.A.");
  EXPECT_EQ(l[2], QString(12, ' ') + "3069" + QString(44, ' ') + "14/12/2026");
  // The check number is right-aligned in 10 characters.
  EXPECT_EQ(l[5], QString(8, ' ') + "      1001" + QString(30, ' ') + "1.510,00");
  EXPECT_EQ(l[7], QString(7, ' ') + "MIL QUINHENTOS E DEZ REAIS");
  EXPECT_EQ(l[8], QString(7, ' '));
  EXPECT_EQ(l[10], QString(29, ' ') + "Cooperativa Agrícola do Vale");
  EXPECT_EQ(l[11], QString(5, ' ') + QString(69, '='));
  // The title's number comes padded to 10 and is not cut to its 8 places.
  EXPECT_EQ(l[12],
            "      NF 4501       " + QString("Sementes Boa Safra").leftJustified(40) + "       100,50");
  // 12 head lines, 2 titles and 20 blanks make 34; with 14 titles the blanks drop to 8, again 34.
  EXPECT_EQ(l.size(), 12 + 2 + 20);
}

TEST(CheckCopyTest, FourteenTitlesFitOnePageAndTheFifteenthContinues) {
  const QStringList catorze = linhasCopia(copia(14), 1);
  EXPECT_EQ(catorze.size(), 12 + 14 + 8);
  EXPECT_FALSE(catorze.join('\n').contains("CONTINUA"));

  const QStringList quinze = linhasCopia(copia(15), 3);
  // 12 head lines, 14 titles, then the continuation head of 21 lines, the 15th title, 20 blank lines.
  ASSERT_EQ(quinze.size(), 12 + 14 + 21 + 1 + 20);
  EXPECT_EQ(quinze[26 + 4], "       CONTINUA NA PROXIMA COPIA");
  EXPECT_EQ(quinze[26 + 8], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 3/2");
  EXPECT_EQ(quinze[26 + 9], catorze[1]);
  EXPECT_EQ(quinze[26 + 10], catorze[2]);
  for (int i = 11; i < 19; ++i) EXPECT_TRUE(quinze[26 + i].isEmpty());
  EXPECT_EQ(quinze[26 + 19], catorze[10]);
  EXPECT_EQ(quinze[26 + 20], catorze[11]);
  EXPECT_TRUE(quinze[26 + 21].contains("4515"));
  for (qsizetype i = 26 + 22; i < quinze.size(); ++i) EXPECT_TRUE(quinze[i].isEmpty());
}

TEST(CheckCopyTest, WordsLongerThanTheirTwoLinesAreRefused) {
  CopiaCheque c = copia(1);
  // These words run past both lines, so linhasCopia throws, while 1234567.89 fits.
  c.valor = d("454454454454.54");  // 193 characters of words
  EXPECT_THROW(linhasCopia(c, 1), Error);
  c.valor = d("1234567.89");
  EXPECT_NO_THROW(linhasCopia(c, 1));
}

}  // namespace
}  // namespace banking::printing::checks

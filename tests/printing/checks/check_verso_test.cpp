/*
 * Tests the two helpers behind the check verso: listaTitulos joins titles into one list, and
 * itensVerso lays that list out over the lines of one check's place.
 */
#include "printing/checks/check_verso.h"

#include <gtest/gtest.h>

namespace banking::printing::checks {
namespace {

// In each title the third field wins over the second unless it is "." or "-". So {"NF", "4521",
// "."} gives NF-4521 and {"DP", "7", "X7"} gives DP-X7.
TEST(CheckVersoTest, TitleListUsesTheBankNumberUnlessItIsADotOrADash) {
  EXPECT_EQ(
      listaTitulos({{"NF", "4520", "4520"}, {"NF", "4521", "."}, {"DP", "88-9", "-"}, {"DP", "7", "X7"}}),
      QStringLiteral("NF-4520, NF-4521, DP-88-9, DP-X7"));
  EXPECT_EQ(listaTitulos({}), QString());
}

TEST(CheckVersoTest, ListIsSlicedOverTheLinesOfItsPlace) {
  CheckLayout layout;
  layout.largura = 80;
  layout.linhaExtenso1 = 5;
  const QString lista = QStringLiteral("NF-1, NF-2, NF-3, NF-44");  // 23 characters
  // Place 1 is shifted by largura, so column 5 becomes 85 and column 46 becomes 126. The first
  // line takes the phrase and 20 characters of the list, and five more lines of 60 follow, blank
  // once the list runs out: seven items in all.
  const QList<ItemFace> segundo = itensVerso(layout, lista, 1);
  ASSERT_EQ(segundo.size(), 7);
  EXPECT_EQ(segundo[0], (ItemFace{5, 85, QStringLiteral("Este cheque destina-se ao pagamento de: ")}));
  EXPECT_EQ(segundo[1], (ItemFace{5, 126, lista.left(20)}));
  EXPECT_EQ(segundo[2], (ItemFace{6, 85, QStringLiteral("-44")}));
  for (int n = 3; n < 7; ++n) EXPECT_EQ(segundo[n], (ItemFace{5 + n - 1, 85, QString()}));

  QString longa;
  while (longa.size() < 330) longa += QStringLiteral("NF-123, ");
  const QList<ItemFace> itens = itensVerso(layout, longa, 0);
  // The place holds 20 + 5 × 60 = 320 characters, so a list of 330 or more is cut, and the last
  // line carries characters 260 to 319.
  EXPECT_EQ(itens[2].texto, longa.mid(20, 60));
  EXPECT_EQ(itens[6].texto, longa.mid(260, 60));
  // A short list takes one line; no titles leave the place blank.
  EXPECT_EQ(itensVerso(layout, QStringLiteral("NF-1"), 0).size(), 2);
  EXPECT_TRUE(itensVerso(layout, QString(), 0).isEmpty());
}

}  // namespace
}  // namespace banking::printing::checks

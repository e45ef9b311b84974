/*
 * Tests the texts on a check's face: linhasExtenso splits the amount in words into two lines in
 * parentheses filled out with stars, optionally after the amount itself; nominalComEstrelas pads
 * the payee, and linhaData writes city, day and month. itensFace places six items for the k-th
 * check of a page that holds several checks side by side. palavras makes words whose letters show
 * each character's position.
 */
#include "printing/checks/check_face.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace banking::printing::checks {
namespace {

// Words of n characters that show their positions: "ABCDEFGHIJ" repeated.
QString palavras(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'A' + i % 10);
  return s;
}

QString estrelas(int n) {
  return QString(n, QLatin1Char('*'));
}

TEST(CheckWordsLinesTest, ScanFillsBothLinesWithStarsAndClosesThem) {
  struct Case {
    const char* name;
    const char* valor;
    int palavras;
    bool repete;
    QString linha1;
    QString linha2;
  };
  // Without the amount, "(" + 30 letters + 23 stars + ")" is 55 characters; after "(1.234,56)("
  // the first line takes 12 stars and totals 54. When the words end on the first line it closes
  // with ")" and the second is a star line of its own; when they run over, the first line stays
  // open and the second ends in stars and ")"; words filling both lines leave no closing
  // parenthesis.
  const Case cases[] = {
      {"words end on line 1", "1.234,56", 30, false, "(" + palavras(30) + estrelas(23) + ")",
       "(" + estrelas(54) + ")"},
      {"amount repeated, words end on line 1", "1.234,56", 30, true,
       "(1.234,56)(" + palavras(30) + estrelas(12) + ")", "(" + estrelas(57) + ")"},
      {"words run into line 2", "1.234,56", 70, false, "(" + palavras(55),
       palavras(70).mid(55) + estrelas(38) + ")"},
      {"amount repeated, words run into line 2", "1.234,56", 70, true, "(1.234,56)(" + palavras(44),
       palavras(70).mid(44) + estrelas(99 - 72) + ")"},
      {"words fill line 1 exactly", "1,00", 55, false, "(" + palavras(55), estrelas(53) + ")"},
      {"words fill both lines", "1,00", 110, false, "(" + palavras(55), palavras(110).mid(55)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinhasExtenso l = linhasExtenso(QString::fromLatin1(c.valor), palavras(c.palavras), c.repete);
    EXPECT_EQ(l.linha1, c.linha1);
    EXPECT_EQ(l.linha2, c.linha2);
  }
  EXPECT_EQ(linhasExtenso("1.234,56", palavras(30), false).linha1.size(), 55);
  EXPECT_EQ(linhasExtenso("1.234,56", palavras(30), true).linha1.size(), 54);
}

TEST(CheckWordsLinesTest, WordsBeyondTheTwoLinesAreRefused) {
  // 110 letters are accepted even with the amount repeated; 111 are refused with or without it.
  EXPECT_NO_THROW(linhasExtenso("1,00", palavras(110), true));
  EXPECT_THROW(linhasExtenso("1,00", palavras(111), false), Error);
  EXPECT_THROW(linhasExtenso("1.234,56", palavras(111), true), Error);
}

TEST(CheckFaceTest, PayeeStarsAndDateLine) {
  // A payee under 55 characters is padded with stars to 55; a longer one is left whole, not cut.
  EXPECT_EQ(nominalComEstrelas(palavras(40)), palavras(40) + estrelas(15));
  EXPECT_EQ(nominalComEstrelas(palavras(55)), palavras(55));
  EXPECT_EQ(nominalComEstrelas(palavras(60)), palavras(60));
  // The day takes two digits, then four spaces and the month name; the year is a separate item.
  EXPECT_EQ(linhaData("Campinas", QDate(2024, 3, 5)), QStringLiteral("Campinas, 05    Março"));
  EXPECT_EQ(linhaData("Campinas", QDate(2024, 2, 29)), QStringLiteral("Campinas, 29    Fevereiro"));
}

TEST(CheckFaceTest, ItemsOfTheKthCheckAreShiftedByItsWidth) {
  CheckLayout layout;
  layout.largura = 80;
  layout.quantidadeCheques = 3;
  layout.linhaValor = 2, layout.colunaValor = 60;
  layout.linhaExtenso1 = 4, layout.colunaExtenso1 = 10;
  layout.linhaExtenso2 = 5, layout.colunaExtenso2 = 2;
  layout.linhaNominal = 7, layout.colunaNominal = 8;
  layout.linhaData = 9, layout.colunaData = 35;
  layout.linhaAno = 9, layout.colunaAno = 70;
  // 80 columns for each of 3 checks.
  EXPECT_EQ(layout.colunasPagina(), 240);
  const DadosCheque cheque{text::Decimal::parse(QStringLiteral("1234567.89")).value(),
                           QStringLiteral("FULANO"), QDate(2024, 3, 5), QStringLiteral("Campinas"), false};
  // Check k moves every column right by 80 times k, with lines unchanged: for k = 2 the amount
  // sits at 60 + 160 = 220.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const QList<ItemFace> itens = itensFace(layout, cheque, k);
    ASSERT_EQ(itens.size(), 6);
    EXPECT_EQ(itens[0], (ItemFace{2, 60 + 80 * k, QStringLiteral("(1.234.567,89)")}));
    EXPECT_EQ(itens[1].linha, 4);
    EXPECT_EQ(itens[1].coluna, 10 + 80 * k);
    EXPECT_TRUE(
        itens[1].texto.startsWith(QStringLiteral("(UM MILHÃO, DUZENTOS E TRINTA E QUATRO MIL QUINHENT")));
    EXPECT_EQ(itens[2].coluna, 2 + 80 * k);
    EXPECT_TRUE(itens[2].texto.endsWith(QStringLiteral("CENTAVOS") + estrelas(6) + ")"))
        << itens[2].texto.toStdString();
    // FULANO plus 49 stars makes 55 characters.
    EXPECT_EQ(itens[3], (ItemFace{7, 8 + 80 * k, QStringLiteral("FULANO") + estrelas(49)}));
    EXPECT_EQ(itens[4], (ItemFace{9, 35 + 80 * k, QStringLiteral("Campinas, 05    Março")}));
    EXPECT_EQ(itens[5], (ItemFace{9, 70 + 80 * k, QStringLiteral("2024")}));
  }
}

}  // namespace
}  // namespace banking::printing::checks

#include "platform/text/barcode.h"

#include <gtest/gtest.h>

namespace banking::text {
namespace {

// Bank 341, currency 9, check digit still unknown (0), due factor 1002, amount 0000012345 and a 25-digit
// free field. Digit x weight by group:
//   positions  1-4 : 3*4 + 4*3 + 1*2 + 9*9                          = 107
//   positions  6-12: 1*8 + 0*7 + 0*6 + 2*5 + 0*4 + 0*3 + 0*2          =  18
//   positions 13-20: 0*9 + 0*8 + 1*7 + 2*6 + 3*5 + 4*4 + 5*3 + 1*2    =  67
//   positions 21-28: 0*9 + 9*8 + 0*7 + 0*6 + 0*5 + 0*4 + 1*3 + 2*2    =  79
//   positions 29-36: 3*9 + 4*8 + 5*7 + 6*6 + 7*5 + 8*4 + 9*3 + 0*2    = 224
//   positions 37-44: 1*9 + 2*8 + 3*7 + 4*6 + 5*5 + 6*4 + 7*3 + 0*2    = 140
// Sum 635 = 57*11 + 8, so the digit is 11 - 8 = 3. Position 44 has weight 2: ending in 1 makes the sum 637
// (remainder 10) and ending in 2 makes it 639 (remainder 1); both give 1.
const QString kBarcode = QStringLiteral("34190100200000123451090000123456789012345670");

TEST(DigitoCodigoBarrasTest, ComputesTheModulo11Digit) {
  EXPECT_EQ(DigitoCodigoBarras(kBarcode), 3);
  EXPECT_EQ(DigitoCodigoBarras(kBarcode.left(43) + u'1'), 1);
  EXPECT_EQ(DigitoCodigoBarras(kBarcode.left(43) + u'2'), 1);
  EXPECT_EQ(DigitoCodigoBarras(QString(44, u'0')), 1);  // remainder 0
}

TEST(DigitoCodigoBarrasTest, IgnoresPositionFiveAndCountsNonDigitsAsZero) {
  QString withDigit = kBarcode;
  withDigit[4] = u'7';
  EXPECT_EQ(DigitoCodigoBarras(withDigit), 3);
  withDigit[4] = u'X';
  EXPECT_EQ(DigitoCodigoBarras(withDigit), 3);

  // Position 20 (digit 1, weight 2) as a letter: sum 633 = 57*11 + 6, digit 5.
  QString withLetter = kBarcode;
  withLetter[19] = u'A';
  EXPECT_EQ(DigitoCodigoBarras(withLetter), 5);
}

TEST(DigitoCodigoBarrasTest, TrimsCutsAndFillsTo44Positions) {
  EXPECT_EQ(DigitoCodigoBarras("  " + kBarcode + " \t"), 3);
  EXPECT_EQ(DigitoCodigoBarras(kBarcode + "987"), 3);
  // "341" filled with zeros: 3*4 + 4*3 + 1*2 = 26 = 2*11 + 4, digit 7.
  EXPECT_EQ(DigitoCodigoBarras(" 341"), 7);
  EXPECT_EQ(DigitoCodigoBarras(""), 1);
}

// A bank slip: bank 341, currency 9, check digit 6, factor 1656, amount 3200.50 and the free field
// 1090012345678123456789012 (the demo boleto). Digit x weight by group, position 5 left out:
//   positions  1-4 : 3*4 + 4*3 + 1*2 + 9*9                          = 107
//   positions  6-12: 1*8 + 6*7 + 5*6 + 6*5 + 0*4 + 0*3 + 0*2          = 110
//   positions 13-20: 0*9 + 3*8 + 2*7 + 0*6 + 0*5 + 5*4 + 0*3 + 1*2    =  60
//   positions 21-28: 0*9 + 9*8 + 0*7 + 0*6 + 1*5 + 2*4 + 3*3 + 4*2    = 102
//   positions 29-36: 5*9 + 6*8 + 7*7 + 8*6 + 1*5 + 2*4 + 3*3 + 4*2    = 220
//   positions 37-44: 5*9 + 6*8 + 7*7 + 8*6 + 9*5 + 0*4 + 1*3 + 2*2    = 242
// Sum 841 = 76*11 + 5, so the digit is 11 - 5 = 6.
const QString kBoleto = QStringLiteral("34196165600003200501090012345678123456789012");

// Utility bills, in the style of the published examples (the digitable line's blocks as printed):
//  - 83640000001-1 33120138000-2 81288462711-6 08013618155-1: value identifier 6, modulo 10. Over the
//    43 digits without position 4, from the right, weights 2, 1, 2, 1 ..., the digits of the products
//    add up to 136: the digit is 140 - 136 = 4. The first block 83640000001, from the right:
//    1*2 + 0 + 0 + 0 + 0 + 0 + 0 + 4*1 + (6*2 = 12: 1 + 2) + 3*1 + (8*2 = 16: 1 + 6) = 19 -> 20 - 19 = 1.
//  - 85890000460-9 52460179160-5 60759305086-5 83148300001-0: value identifier 8, modulo 11. The 43
//    digits weighted 2..9 from the right add up to 739 = 67*11 + 2: the digit is 11 - 2 = 9. The last
//    block 83148300001, from the right: 1*2 + 0*3 + 0*4 + 0*5 + 0*6 + 3*7 + 8*8 + 4*9 + 1*2 + 3*3 + 8*4
//    = 166 = 15*11 + 1: remainder 0 or 1 gives 0.
const QString kConta10 = QStringLiteral("83640000001331201380008128846271108013618155");
const QString kConta11 = QStringLiteral("85890000460524601791606075930508683148300001");

TEST(CodigoBarrasValidoTest, ChecksTheDigitByTheKindOfBarcode) {
  EXPECT_EQ(DigitoCodigoBarras(kBoleto), 6);
  EXPECT_EQ(DigitoModulo10(kConta10.left(3) + kConta10.mid(4)), 4);
  EXPECT_EQ(DigitoModulo10(QStringLiteral("83640000001")), 1);
  EXPECT_EQ(DigitoModulo11Arrecadacao(kConta11.left(3) + kConta11.mid(4)), 9);
  EXPECT_EQ(DigitoModulo11Arrecadacao(QStringLiteral("83148300001")), 0);
  // Remainder 10 gives 1: "5" weighted 2 is 10.
  EXPECT_EQ(DigitoModulo11Arrecadacao(QStringLiteral("5")), 1);

  const auto with = [](QString code, int position, QChar c) {
    code[position - 1] = c;
    return code;
  };
  const struct {
    QString code;
    bool valid;
  } cases[] = {
      {kBoleto, true},
      {with(kBoleto, 5, u'7'), false},   // the stored digit does not match the other 43
      {with(kBoleto, 44, u'3'), false},  // a digit of the free field misread
      {kConta10, true},
      {with(kConta10, 4, u'6'), false},
      {kConta11, true},
      {with(kConta11, 4, u'1'), false},
      // The third digit chooses the rule: read by the other one, the same digits fail.
      {with(kConta10, 3, u'8'), false},
      {with(kConta10, 3, u'5'), false},  // no rule of its own
      {kBoleto.left(43), false},
      {kBoleto + u'0', false},
      {with(kBoleto, 30, u' '), false},
      {QString(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(CodigoBarrasValido(c.code), c.valid) << c.code.toStdString();
}

// The demo boleto's digitable line: field 1 is bank, currency and free field 1-5 (341910900), field 2 the
// free field 6-15, field 3 the free field 16-25, each with its modulo-10 digit; then the barcode's check
// digit, the factor and the amount. Field 1 from the right: 0*2 + 0*1 + (9*2 = 18: 1 + 8) + 0*1 + 1*2 +
// 9*1 + 1*2 + 4*1 + 3*2 = 32 -> 40 - 32 = 8. Field 2 (1234567812) adds up to 43 -> 7; field 3
// (3456789012) to 47 -> 3.
TEST(LinhaDigitavelTest, GivesTheBarcodeOfASoundLine) {
  const QString linha = QStringLiteral("34191.09008 12345.678127 34567.890123 6 16560000320050");
  EXPECT_EQ(CodigoBarrasDaLinhaDigitavel(linha), kBoleto);
  EXPECT_TRUE(LinhaDigitavelValida(linha));
  EXPECT_EQ(CodigoBarrasDaLinhaDigitavel(QStringLiteral("83640000001-1 33120138000-2 81288462711-6 "
                                                        "08013618155-1")),
            kConta10);
  EXPECT_TRUE(LinhaDigitavelValida(QStringLiteral("858900004609524601791605607593050865831483000010")));

  // A field's own digit wrong; the general digit wrong; a block's digit wrong; not a line at all.
  EXPECT_TRUE(CodigoBarrasDaLinhaDigitavel(QStringLiteral("34191.09009 12345.678127 34567.890123 6 "
                                                          "16560000320050"))
                  .isEmpty());
  EXPECT_FALSE(
      LinhaDigitavelValida(QStringLiteral("34191.09008 12345.678127 34567.890123 7 16560000320050")));
  EXPECT_FALSE(
      LinhaDigitavelValida(QStringLiteral("83640000001-2 33120138000-2 81288462711-6 08013618155-1")));
  EXPECT_FALSE(LinhaDigitavelValida(QStringLiteral("34191.09008 12345.678127")));
  EXPECT_FALSE(LinhaDigitavelValida(QString()));
}

}  // namespace
}  // namespace banking::text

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

}  // namespace
}  // namespace banking::text

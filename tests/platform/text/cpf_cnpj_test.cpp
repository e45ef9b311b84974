#include "platform/text/cpf_cnpj.h"

#include <gtest/gtest.h>

namespace banking::text {
namespace {

// CPF 529.982.247-25
//   first:  5*10 + 2*9 + 9*8 + 9*7 + 8*6 + 2*5 + 2*4 + 4*3 + 7*2 = 295 = 26*11 + 9 -> 11 - 9 = 2
//   second: 5*11 + 2*10 + 9*9 + 9*8 + 8*7 + 2*6 + 2*5 + 4*4 + 7*3 + 2*2 = 347 = 31*11 + 6 -> 11 - 6 = 5
// CPF 123.456.789-09
//   first:  1*10 + 2*9 + 3*8 + 4*7 + 5*6 + 6*5 + 7*4 + 8*3 + 9*2 = 210 = 19*11 + 1 -> remainder < 2 -> 0
//   second: 1*11 + 2*10 + 3*9 + 4*8 + 5*7 + 6*6 + 7*5 + 8*4 + 9*3 + 0*2 = 255 = 23*11 + 2 -> 11 - 2 = 9
// CPF 987.654.321-00
//   first:  9*10 + 8*9 + 7*8 + 6*7 + 5*6 + 4*5 + 3*4 + 2*3 + 1*2 = 330 = 30*11 + 0 -> 0
//   second: 9*11 + 8*10 + 7*9 + 6*8 + 5*7 + 4*6 + 3*5 + 2*4 + 1*3 + 0*2 = 375 = 34*11 + 1 -> 0
TEST(CpfValidoTest, ChecksBothDigits) {
  for (const char* valid :
       {"529.982.247-25", "52998224725", " 529 982 247 25 ", "123.456.789-09", "987.654.321-00"}) {
    EXPECT_TRUE(CpfValido(valid)) << valid;
  }
  for (const char* invalid : {
           "529.982.247-35",  // first digit wrong
           "529.982.247-26",  // second digit wrong
           "529.982.247-52",  // digits swapped
           "259.982.247-25",  // body changed
           "111.111.111-11",  // repeated digit: the check digits agree but the number is not real
           "000.000.000-00",  //
           "5299822472",      // 10 digits
           "529982247250",    // 12 digits
           "529.982.247-2X",  // a letter
           "",                //
       }) {
    EXPECT_FALSE(CpfValido(invalid)) << invalid;
  }
}

// CNPJ 11.222.333/0001-81
//   first:  1*5 + 1*4 + 2*3 + 2*2 + 2*9 + 3*8 + 3*7 + 3*6 + 0*5 + 0*4 + 0*3 + 1*2 = 102 = 9*11 + 3
//           -> 11 - 3 = 8
//   second: 1*6 + 1*5 + 2*4 + 2*3 + 2*2 + 3*9 + 3*8 + 3*7 + 0*6 + 0*5 + 0*4 + 1*3 + 8*2 = 120
//           = 10*11 + 10 -> 11 - 10 = 1
// CNPJ 12.345.678/0001-95
//   first:  1*5 + 2*4 + 3*3 + 4*2 + 5*9 + 6*8 + 7*7 + 8*6 + 0*5 + 0*4 + 0*3 + 1*2 = 222 = 20*11 + 2
//           -> 11 - 2 = 9
//   second: 1*6 + 2*5 + 3*4 + 4*3 + 5*2 + 6*9 + 7*8 + 8*7 + 0*6 + 0*5 + 0*4 + 1*3 + 9*2 = 237
//           = 21*11 + 6 -> 11 - 6 = 5
TEST(CnpjValidoTest, ChecksBothDigits) {
  for (const char* valid : {"11.222.333/0001-81", "11222333000181", "12.345.678/0001-95"}) {
    EXPECT_TRUE(CnpjValido(valid)) << valid;
  }
  for (const char* invalid : {
           "11.222.333/0001-91",  // first digit wrong
           "11.222.333/0001-82",  // second digit wrong
           "11.222.333/0002-81",  // body changed
           "11.111.111/1111-11",  // repeated digit
           "1122233300018",       // 13 digits
           "529.982.247-25",      // a CPF
           "11.222.333/0001-8a",  //
       }) {
    EXPECT_FALSE(CnpjValido(invalid)) << invalid;
  }
}

// Alphanumeric CNPJ (issued since July 2026): each of the 12 base characters counts as its ASCII code minus
// 48 ("0".."9" are 0..9, "A" is 65 - 48 = 17, "B" 18, "C" 19, "D" 20, "E" 21, "Z" 42); the two check digits
// are computed with the same weights as before.
// The tax authority's sample 12.ABC.345/01DE-35, values 1 2 17 18 19 3 4 5 0 1 20 21:
//   first:  1*5 + 2*4 + 17*3 + 18*2 + 19*9 + 3*8 + 4*7 + 5*6 + 0*5 + 1*4 + 20*3 + 21*2
//           = 5 + 8 + 51 + 36 + 171 + 24 + 28 + 30 + 0 + 4 + 60 + 42 = 459 = 41*11 + 8 -> 11 - 8 = 3
//   second: 1*6 + 2*5 + 17*4 + 18*3 + 19*2 + 3*9 + 4*8 + 5*7 + 0*6 + 1*5 + 20*4 + 21*3 + 3*2
//           = 6 + 10 + 68 + 54 + 38 + 27 + 32 + 35 + 0 + 5 + 80 + 63 + 6 = 424 = 38*11 + 6 -> 11 - 6 = 5
// AB.CDE.FGH/IJKL-?? with "A".."L" worth 17..28:
//   first:  17*5 + 18*4 + 19*3 + 20*2 + 21*9 + 22*8 + 23*7 + 24*6 + 25*5 + 26*4 + 27*3 + 28*2
//           = 85 + 72 + 57 + 40 + 189 + 176 + 161 + 144 + 125 + 104 + 81 + 56 = 1290 = 117*11 + 3 -> 8
//   second: 17*6 + 18*5 + 19*4 + 20*3 + 21*2 + 22*9 + 23*8 + 24*7 + 25*6 + 26*5 + 27*4 + 28*3 + 8*2
//           = 102 + 90 + 76 + 60 + 42 + 198 + 184 + 168 + 150 + 130 + 108 + 84 + 16 = 1408 = 128*11 + 0
//           -> remainder < 2 -> 0
TEST(CnpjValidoTest, AcceptsTheAlphanumericForm) {
  for (const char* valid : {"12.ABC.345/01DE-35", "12ABC34501DE35", "12.abc.345/01de-35",
                            " 12 ABC 345 01DE 35 ", "AB.CDE.FGH/IJKL-80"}) {
    EXPECT_TRUE(CnpjValido(valid)) << valid;
  }
  for (const char* invalid : {
           "12.ABC.345/01DE-36",  // second digit wrong
           "12.ABC.345/01DE-45",  // first digit wrong
           "12.ABD.345/01DE-35",  // a letter changed
           "12.ABC.345/01DE-3F",  // the check digits are always digits
           "12.ABC.345/01DÉ-35",  // an accented letter is no CNPJ character
           "12.ABC.345/01D-35",   // 13 characters
       }) {
    EXPECT_FALSE(CnpjValido(invalid)) << invalid;
  }
  // A CPF is digits only.
  EXPECT_FALSE(CpfValido("529.982.2A7-25"));
}

TEST(DocumentoBancarioTest, KeepsTheLettersOfAnAlphanumericCnpjOnly) {
  EXPECT_TRUE(CnpjAlfanumerico("12.abc.345/01de-35"));
  EXPECT_FALSE(CnpjAlfanumerico("11.222.333/0001-81"));  // no letter: a numeric CNPJ
  EXPECT_FALSE(CnpjAlfanumerico("12.ABC.345/01DE-3X"));
  EXPECT_FALSE(CnpjAlfanumerico("CPF: 529.982.247-25"));

  EXPECT_EQ(DocumentoBancario("12.abc.345/01de-35"), "12ABC34501DE35");
  EXPECT_EQ(DocumentoBancario("11.222.333/0001-81"), "11222333000181");
  EXPECT_EQ(DocumentoBancario("529.982.247-25"), "52998224725");
  // Text that is no alphanumeric CNPJ keeps only its digits, as before.
  EXPECT_EQ(DocumentoBancario("CPF: 529.982.247-25"), "52998224725");
  EXPECT_EQ(DocumentoBancario(""), "");
}

}  // namespace
}  // namespace banking::text

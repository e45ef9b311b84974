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

}  // namespace
}  // namespace banking::text

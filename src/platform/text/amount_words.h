#pragma once

#include <QString>

#include "platform/text/decimal.h"

namespace banking::text {

// The amount in Brazilian Portuguese words, in reais and centavos, as written on cheques and receipts:
//   1.00 -> "um real", 2.50 -> "dois reais e cinquenta centavos", 0.01 -> "um centavo",
//   1001.10 -> "mil e um reais e dez centavos", 2000000 -> "dois milhões de reais",
//   1234567.89 -> "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta
//   e nove centavos".
// The value is first rounded to cents (half away from zero). Zero is "zero reais". Groups of thousands are
// joined by ", " except before the last one when it is below one hundred or a round hundred, which takes
// "e" ("mil e cem", "um milhão e duzentos mil"); a whole number of millions or billions takes "de reais".
// Negative amounts and amounts of a trillion or more throw banking::Error.
QString ValorPorExtenso(const Decimal& value);

}  // namespace banking::text

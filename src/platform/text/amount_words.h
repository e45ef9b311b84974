#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/text/decimal.h"

namespace banking::text {

// The amount in Brazilian Portuguese words, in reais and centavos, as written on cheques and receipts:
//   1.00 -> "um real", 2.50 -> "dois reais e cinquenta centavos", 0.01 -> "um centavo",
//   1001.10 -> "mil e um reais e dez centavos", 1999.99 -> "mil novecentos e noventa e nove reais e
//   noventa e nove centavos", 2000000 -> "dois milhões de reais", 1234567.89 -> "um milhão, duzentos e
//   trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos".
// The value is first rounded to cents (half away from zero). Zero is "zero reais". The last group of
// thousands takes "e" when it is below one hundred or a round hundred ("mil e cem", "um milhão e duzentos
// mil"); otherwise the group after the thousands follows with a blank ("mil novecentos") and the others
// with ", " ("um milhão, duzentos mil"). A whole number of millions or billions takes "de reais".
// Negative amounts and amounts of a trillion or more throw banking::Error.
QString ValorPorExtenso(const Decimal& value);

// The words cut into consecutive slices of the given widths, as the lines of a printed form take them
// (cut at the width, not at a word boundary); slices past the end of the words are empty. nullopt when the
// words do not fit the slices: a form must never print a cut amount.
std::optional<QStringList> FatiasExtenso(const QString& words, const QList<int>& widths);

}  // namespace banking::text

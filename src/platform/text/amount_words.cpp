/*
 * Spells a non-negative amount in reais and centavos as Portuguese words, and cuts such words into
 * fixed-width slices for printed forms. ValorPorExtenso splits the cents into reais and centavos.
 * integerInWords breaks the reais into groups of three digits by scale, spells each group with
 * hundredsInWords, and joins the groups with "e", a blank or ", ". The centavos, 1..99, go
 * straight to hundredsInWords.
 */
#include "platform/text/amount_words.h"

#include <QStringList>

#include "platform/error.h"

namespace banking::text {

namespace {

// Indexed by values 0..19; kTens is indexed by the tens digit, and its first two entries stay
// unused because 0..19 come from kUnits.
const char16_t* const kUnits[] = {u"zero",   u"um",        u"dois",      u"três",    u"quatro",
                                  u"cinco",  u"seis",      u"sete",      u"oito",    u"nove",
                                  u"dez",    u"onze",      u"doze",      u"treze",   u"quatorze",
                                  u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
const char16_t* const kTens[] = {u"",          u"",         u"vinte",   u"trinta",  u"quarenta",
                                 u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa"};
const char16_t* const kHundreds[] = {
    u"",           u"cento",      u"duzentos",   u"trezentos",  u"quatrocentos",
    u"quinhentos", u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};

// Scales of the groups of three digits, from the highest: singular and plural.
struct Scale {
  qint64 size;
  const char16_t* singular;
  const char16_t* plural;
};
// Ordered from the highest scale so the groups come out left to right; scale 1 carries no word.
const Scale kScales[] = {
    {1'000'000'000, u"bilhão", u"bilhões"},
    {1'000'000, u"milhão", u"milhões"},
    {1'000, u"mil", u"mil"},
    {1, u"", u""},
};

constexpr qint64 kLimit = 1'000'000'000'000;  // one trillion

// Words of 1..999: "cem", "cento e um", "duzentos e trinta e quatro".
QString hundredsInWords(int n) {
  // Exactly one hundred is "cem"; 101..199 take "cento".
  if (n == 100) return QStringLiteral("cem");
  QStringList parts;
  if (n >= 100) parts.append(QString::fromUtf16(kHundreds[n / 100]));
  const int rest = n % 100;
  if (rest >= 20) {
    parts.append(QString::fromUtf16(kTens[rest / 10]));
    if (rest % 10 != 0) parts.append(QString::fromUtf16(kUnits[rest % 10]));
  } else if (rest > 0) {
    parts.append(QString::fromUtf16(kUnits[rest]));
  }
  return parts.join(QStringLiteral(" e "));
}

// Words of 1..999,999,999,999.
QString integerInWords(qint64 n) {
  struct Group {
    int value;
    qint64 scale;
    QString words;
  };
  QList<Group> groups;
  for (const Scale& scale : kScales) {
    // Example: 1234567 / 1000 % 1000 gives 234 for the thousands group.
    const int value = static_cast<int>(n / scale.size % 1000);
    if (value == 0) continue;
    QString words;
    if (scale.size == 1000 && value == 1) {
      words = QStringLiteral("mil");  // never "um mil"
    } else {
      words = hundredsInWords(value);
      if (scale.size > 1) words += u' ' + QString::fromUtf16(value == 1 ? scale.singular : scale.plural);
    }
    groups.append({value, scale.size, words});
  }

  // At least one group exists, because the caller only passes n of 1 or more.
  QString result = groups[0].words;
  for (qsizetype i = 1; i < groups.size(); ++i) {
    const bool last = i == groups.size() - 1;
    const int value = groups[i].value;
    // Example: in 1100 the last group is 100, a round hundred, so the result is "mil e cem"; in
    // 1999 it is 999, so a blank follows the thousands: "mil novecentos e noventa e nove".
    if (last && (value < 100 || value % 100 == 0)) {
      result += QStringLiteral(" e ");
    } else if (groups[i - 1].scale == 1000) {
      result += u' ';  // "mil novecentos": no comma after the thousands
    } else {
      result += QStringLiteral(", ");
    }
    result += groups[i].words;
  }
  return result;
}

}  // namespace

QString ValorPorExtenso(const Decimal& value) {
  if (value.isNegative()) {
    throw Error(QStringLiteral("Valor negativo não pode ser escrito por extenso: %1").arg(value.toString()));
  }
  const qint64 cents = value.cents();
  const qint64 reais = cents / 100;
  const int centavos = static_cast<int>(cents % 100);
  // integerInWords has no scale above billions, so a trillion or more cannot be spelled.
  if (reais >= kLimit) {
    throw Error(QStringLiteral("Valor grande demais para ser escrito por extenso: %1").arg(value.toString()));
  }

  if (reais == 0 && centavos == 0) return QStringLiteral("zero reais");

  QString result;
  if (reais > 0) {
    result = integerInWords(reais);
    if (reais == 1) {
      result += QStringLiteral(" real");
    } else if (reais % 1'000'000 == 0) {
      result += QStringLiteral(" de reais");
    } else {
      result += QStringLiteral(" reais");
    }
  }
  if (centavos > 0) {
    if (!result.isEmpty()) result += QStringLiteral(" e ");
    result += hundredsInWords(centavos) +
              (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
  }
  return result;
}

std::optional<QStringList> FatiasExtenso(const QString& words, const QList<int>& widths) {
  QStringList slices;
  qsizetype start = 0;
  for (int width : widths) {
    // A negative width takes nothing and advances nothing.
    slices.append(words.mid(start, qMax(width, 0)));
    start += qMax(width, 0);
  }
  // Words left past the last slice mean the amount would print cut.
  if (start < words.size()) return std::nullopt;
  return slices;
}

}  // namespace banking::text

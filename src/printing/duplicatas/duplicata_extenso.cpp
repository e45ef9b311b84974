/*
 * Builds the amount in words for both duplicata forms. Both reject amounts below zero or of a
 * trillion and more, and write the words with text::ValorPorExtenso. Kolvenhart keeps
 * FatiasExtenso's cut of the upper-cased words. Drovalune uses FatiasExtenso only as a fit check,
 * then pads with asterisks and cuts fixed 43-character slices itself.
 */
#include "printing/duplicatas/duplicata_extenso.h"

#include "platform/text/amount_words.h"
#include "platform/text/normalise.h"
#include "platform/text/padding.h"

namespace banking::printing::duplicatas {

namespace {

// Amounts the words can be written for: from zero to below one trillion.
bool escrevivel(const text::Decimal& valor) {
  return !valor.isNegative() && valor < text::Decimal::fromInt(1'000'000'000'000);
}

}  // namespace

std::optional<ExtensoDuplicata> extensoKolvenhart(const text::Decimal& valor) {
  if (!escrevivel(valor)) return std::nullopt;
  const QString palavras = text::ValorPorExtenso(valor);
  const std::optional<QStringList> linhas = text::FatiasExtenso(palavras.toUpper(), {90, 90, 90});
  if (!linhas) return std::nullopt;
  return ExtensoDuplicata{palavras, *linhas};
}

std::optional<ExtensoDuplicata> extensoDrovalune(const text::Decimal& valor) {
  if (!escrevivel(valor)) return std::nullopt;
  const QString palavras = text::ValorPorExtenso(valor);
  // The lines FatiasExtenso returns are discarded here; only whether the words fit matters.
  if (!text::FatiasExtenso(palavras, {43, 43, 43})) return std::nullopt;
  // With words of 20 characters, the slices hold the 20 characters, one blank and 108 asterisks.
  const QString texto = text::TrimBrancos(palavras + u' ' + text::RepeteCaractere(u'*', 135));
  QStringList linhas;
  for (int inicio : {0, 43, 86}) linhas << text::RemoveAcentos(texto.mid(inicio, 43)).toUpper();
  return ExtensoDuplicata{texto, linhas};
}

}  // namespace banking::printing::duplicatas

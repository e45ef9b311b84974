#include "retorno/item_key.h"

#include "platform/text/padding.h"
#include "retorno/return_line.h"

namespace banking::retorno {

namespace {

// The letter and the digits of the reference, with the digits read as a number (0 when there are none);
// nullopt when they do not fit a key.
std::optional<ItemKey> parse(const QString& reference) {
  const QStringView trimmed = trimmedField(reference);
  ItemKey key;
  if (!trimmed.isEmpty() && trimmed[0] >= u'A' && trimmed[0] <= u'Z') key.letter = trimmed[0];
  key.numeroPagamento = text::ApenasNumeros(trimmed.toString());
  qsizetype first = 0;
  while (first < key.numeroPagamento.size() && key.numeroPagamento[first] == u'0') ++first;
  if (key.numeroPagamento.size() - first > 18) return std::nullopt;  // 18 digits always fit in 64 bits
  for (qsizetype i = first; i < key.numeroPagamento.size(); ++i)
    key.sequencial = key.sequencial * 10 + (key.numeroPagamento[i].unicode() - u'0');
  return key;
}

}  // namespace

std::optional<ItemKey> keyFromDigits(const QString& reference) {
  std::optional<ItemKey> key = parse(reference);
  if (key && key->numeroPagamento.isEmpty()) return std::nullopt;
  return key;
}

std::optional<ItemKey> keyFromNumberOrZero(const QString& reference) {
  std::optional<ItemKey> key = parse(reference);
  if (key) key->numeroPagamento = QString::number(key->sequencial);
  return key;
}

}  // namespace banking::retorno

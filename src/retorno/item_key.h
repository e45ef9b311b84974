#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace banking::retorno {

// The own reference of a returned payment (what the remessa wrote: the kind letter and the item key) as the
// matching step reads it.
struct ItemKey {
  qint64 sequencial = 0;    // the item key
  QChar letter;             // the letter the trimmed reference starts with ("D", "T"); null when none
  QString numeroPagamento;  // what the grid shows as NUMERO_PAGAMENTO
};

// The digits of the trimmed reference read as the item key, NUMERO_PAGAMENTO those digits as they stand.
// nullopt (the line is skipped) when the reference has no digits or more than a key can hold.
std::optional<ItemKey> keyFromDigits(const QString& reference);

// The digits of the trimmed reference read as the item key, 0 when it has none; NUMERO_PAGAMENTO that number
// without leading zeros. nullopt only when there are more digits than a key can hold.
std::optional<ItemKey> keyFromNumberOrZero(const QString& reference);

}  // namespace banking::retorno

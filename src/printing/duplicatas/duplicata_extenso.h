#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/text/decimal.h"

namespace banking::printing::duplicatas {

// The amount in words as a duplicata form prints it: the full text and its three lines.
struct ExtensoDuplicata {
  QString texto;
  QStringList linhas;  // always three
};

// Kolvenhart: the words upper-cased, cut into characters 1-90, 91-180 and 181-270. nullopt when the
// amount is negative, a trillion or more, or its words do not fit the three lines (the form never prints
// a cut amount).
std::optional<ExtensoDuplicata> extensoKolvenhart(const text::Decimal& valor);

// Drovalune: the words followed by a blank and 135 asterisks (trimmed), cut into characters 1-43, 44-86
// and 87-129, each line without accents and upper-cased; the asterisks fill what the words leave free.
// nullopt when the amount is negative, a trillion or more, or its words alone pass the 129 characters of
// the three lines.
std::optional<ExtensoDuplicata> extensoDrovalune(const text::Decimal& valor);

}  // namespace banking::printing::duplicatas

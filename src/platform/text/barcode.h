#pragma once

#include <QString>

namespace banking::text {

// The general check digit (position 5) of a 44-position bank slip barcode, by modulo 11.
//
// The text is trimmed, cut to 44 characters and, when shorter, filled on the right with "0". A non-digit
// counts as 0, and whatever stands at position 5 is ignored. The digits of positions 1-4 and 6-44 are
// multiplied by the weights 2..9, repeating, assigned from position 44 leftwards; the result is 11 minus the
// remainder of the sum by 11, or 1 when the remainder is 0, 1 or 10.
int DigitoCodigoBarras(const QString& barcode);

}  // namespace banking::text

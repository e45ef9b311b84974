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

// The modulo-10 check digit of a run of digits: from the rightmost leftwards the digits are multiplied by
// 2, 1, 2, 1 ...; the digits of the products are added up; the check digit is what the sum lacks to reach
// the next multiple of 10 (0 when it is one). Non-digits count as 0.
int DigitoModulo10(const QString& digits);

// The modulo-11 check digit of a utility-bill or tribute barcode (or of a block of its digitable line):
// weights 2..9, repeating, from the rightmost digit leftwards; 0 when the remainder of the sum by 11 is 0 or
// 1, 1 when it is 10, 11 minus the remainder otherwise. Non-digits count as 0.
int DigitoModulo11Arrecadacao(const QString& digits);

// Whether a 44-position barcode is sound: exactly 44 digits whose check digit matches the other 43.
// A barcode that begins with "8" is a utility bill or tribute: its check digit stands at position 4 and is
// computed over positions 1-3 and 5-44 by modulo 10 when position 3 is "6" or "7" and by modulo 11 when it
// is "8" or "9" (any other position 3 is not a valid barcode). Any other barcode is a bank slip, whose
// check digit at position 5 is DigitoCodigoBarras.
bool CodigoBarrasValido(const QString& barcode);

// The 44-position barcode of a digitable line, or an empty text when the line is not one. Blanks, points
// and dashes are left out. A 47-digit line is a bank slip's (three fields with their modulo-10 digits, the
// general check digit, then the due-date factor and the amount); a 48-digit line beginning with "8" is a
// utility bill's (four blocks of 11 digits, each followed by its check digit, modulo 10 or 11 as for the
// barcode). The fields' own check digits must be right; the barcode's is judged by CodigoBarrasValido.
QString CodigoBarrasDaLinhaDigitavel(const QString& line);

// Whether a digitable line is sound: its fields' check digits are right and so is the barcode it stands
// for.
bool LinhaDigitavelValida(const QString& line);

}  // namespace banking::text

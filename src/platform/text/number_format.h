#pragma once

#include <QChar>
#include <QString>

#include "platform/text/decimal.h"

namespace banking::text {

// The regional settings the module formats with. They are fixed (Brazilian), never taken from the process
// locale, so a file or report comes out the same on every machine.
struct FormatSettings {
  QChar thousandSeparator = u'.';
  QChar decimalSeparator = u',';
  QString currencyString = QStringLiteral("R$ ");
  QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
};

const FormatSettings& brazilianSettings();

// The value written by a picture mask, with the Brazilian settings:
//  - '0' is a digit that is always written, '#' a digit written only when significant;
//  - the first '.' marks where the decimal separator goes (written ","; omitted when no decimal digit
//    follows); placeholders after it give the decimal places, a '#' there dropping a trailing zero;
//  - a ',' anywhere before the decimal point turns on thousands grouping (written ".");
//  - text in single or double quotes, and any other character, is copied as it stands;
//  - up to three sections separated by ';': positive, negative and zero. The negative section receives the
//    absolute value; without it a negative value gets a leading "-". The zero section is used when the
//    value rounds to zero in the positive section. An empty negative or zero section counts as absent.
// The value is rounded half away from zero to the section's decimal places and "-0" is never written:
// FormatFloat("###,###,##0.00", 1234567.89) is "1.234.567,89", FormatFloat("0.00", -0.001) is "0,00".
// Integer digits beyond the mask's placeholders are all written at the first placeholder. An empty mask
// writes the plain value with every significant decimal ("1234,5").
QString FormatFloat(const QString& mask, const Decimal& value);
QString FormatFloat(const QString& mask, const Decimal& value, const FormatSettings& settings);

enum class FloatFormat {
  Fixed,     // "1234,50"
  Number,    // "1.234,50"
  Currency,  // "R$ 1.234,50", negative "-R$ 1.234,50"
};

// The value with `digits` decimals (0..18), rounded half away from zero, in the given format; "-0" is never
// written. `precision` (the significant digits of a floating-point value, usually 15) is accepted for the
// callers' sake but not used: a Decimal is exact and stays below 10^13, so it never needs the exponent
// notation a smaller precision would bring.
QString FloatToStrF(const Decimal& value, FloatFormat format, int precision, int digits);

// Plain integer text for counters and sequence numbers ("-12", "1000"), without grouping.
QString FormatInteger(qint64 value);

}  // namespace banking::text

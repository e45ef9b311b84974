#pragma once

#include <QChar>
#include <QString>

// Fixed-width text helpers used to build and read the positional records of bank files. Every helper is a
// pure function; "length" counts 16-bit characters, and "blank" means U+0020 only.
namespace banking::text {

// The text with "0" added on the left up to width characters. A text already as long or longer comes back
// unchanged: padding never cuts.
QString RetZero(const QString& text, int width);

// The text with blanks added on the right up to width characters; a longer text comes back unchanged.
QString RetSpace(const QString& text, int width);

// n blanks; empty for n <= 0.
QString Brancos(int n);

// The character repeated n times; empty for n <= 0.
QString RepeteCaractere(QChar character, int n);

// Only the characters "0" to "9" of the text, in their order.
QString ApenasNumeros(const QString& text);

// The digits of the text read as a number and written with at least 15 digits ("000000000000000" when the
// text has no digit). The digits are read into a double, so a number of more than 15 significant digits
// keeps its first 15 (rounded) followed by zeros: "12345678901234567" gives "12345678901234600". Throws
// banking::Error when the digits do not fit a double at all (over 308 significant digits).
// An alphanumeric CNPJ ("12.ABC.345/01DE-35", see CnpjAlfanumerico) is a number with letters: it keeps
// them, upper-cased and zero-filled on the left ("012ABC34501DE35"), instead of becoming another number.
QString NumeroZeros15(const QString& text);

// The same with at least 8 digits ("00000000" when the text has no digit).
QString NumeroZeros8(const QString& text);

// The text without trailing blanks.
QString TrimDireita(const QString& text);

// The text without leading blanks.
QString TrimEsquerda(const QString& text);

// The text without leading and trailing blanks.
QString TrimBrancos(const QString& text);

// (width - length of the text as given) blanks followed by the trimmed text. The blank count uses the
// untrimmed length on purpose, as the records written so far do: " 12" with width 5 gives "  12".
QString AlinhaDireita(const QString& text, int width);

// Every oldChar of the text replaced by newChar.
QString TrocaCaractere(const QString& text, QChar oldChar, QChar newChar);

// The text with only the letters a..z turned upper case; every other character, accented letters included,
// keeps its case ("ação" gives "AçãO").
QString UpperAZ(const QString& text);

}  // namespace banking::text

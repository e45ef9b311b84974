/*
 * Checks Brazilian CPF and CNPJ numbers by their two modulo-11 check digits and gives the form a
 * bank file field holds. Every path starts from compact, which drops punctuation and upper-cases a
 * to z. valuesOf then turns each character into its code minus 48, allowing letters only in the
 * leading positions. isValid checks the length, rejects runs of one value and compares both
 * computed check digits with the last two values. CnpjAlfanumerico checks only the shape, and
 * DocumentoBancario uses it to decide whether letters are kept or ApenasNumeros is used.
 */
#include "platform/text/cpf_cnpj.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <span>

#include "platform/text/padding.h"

namespace banking::text {

namespace {

bool isPunctuation(QChar c) {
  return c == u'.' || c == u'-' || c == u'/' || c == u' ';
}

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The text without its punctuation, a to z upper-cased.
QString compact(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (isPunctuation(c)) continue;
    // Only ASCII a to z is upper-cased; accented letters stay as they are and are then rejected by
    // valuesOf.
    result.append(c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c);
  }
  return result;
}

// The values of the characters (ASCII code minus 48), or nothing when a character is neither punctuation
// nor allowed: digits everywhere, and letters A-Z (a-z) in the first `letterPositions` places.
std::optional<QList<int>> valuesOf(const QString& text, qsizetype letterPositions) {
  QList<int> values;
  for (QChar c : compact(text)) {
    const bool letter = c >= u'A' && c <= u'Z';
    // The position is counted in the compacted text, so for the CNPJ letters are allowed only in
    // its first 12 characters, and for the CPF (0 positions) never.
    if (!isDigit(c) && !(letter && values.size() < letterPositions)) return std::nullopt;
    // A letter gives its code minus 48, so 'A' (65) gives 17.
    values.append(c.unicode() - u'0');
  }
  return values;
}

// The modulo-11 check digit of the first weights.size() values.
int checkDigit(const QList<int>& values, std::span<const int> weights) {
  int sum = 0;
  // Needs at least weights.size() values; isValid has already checked the length (11 or 14), which
  // exceeds both weight lists.
  for (std::size_t i = 0; i < weights.size(); ++i) sum += values[qsizetype(i)] * weights[i];
  const int remainder = sum % 11;
  // A remainder of 0 or 1 gives 0. For "529.982.247-25" the first nine digits times 10..2 sum to
  // 295, 295 % 11 is 9, and 11 - 9 gives 2, the tenth digit.
  return remainder < 2 ? 0 : 11 - remainder;
}

bool isValid(const QString& text, qsizetype length, qsizetype letterPositions,
             std::span<const int> firstWeights, std::span<const int> secondWeights) {
  const std::optional<QList<int>> values = valuesOf(text, letterPositions);
  if (!values || values->size() != length) return false;
  // Applies to the CNPJ too, so "00.000.000/0000-00" is rejected even though its check digits work
  // out.
  if (std::all_of(values->begin(), values->end(), [&](int v) { return v == values->first(); })) return false;
  return checkDigit(*values, firstWeights) == (*values)[length - 2] &&
         checkDigit(*values, secondWeights) == (*values)[length - 1];
}

constexpr int kCpfFirst[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCpfSecond[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjFirst[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjSecond[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr qsizetype kCnpjLength = 14;
constexpr qsizetype kCnpjBase = 12;  // the characters before the check digits

}  // namespace

bool CpfValido(const QString& text) {
  return isValid(text, 11, 0, kCpfFirst, kCpfSecond);
}

bool CnpjValido(const QString& text) {
  return isValid(text, kCnpjLength, kCnpjBase, kCnpjFirst, kCnpjSecond);
}

bool CnpjAlfanumerico(const QString& text) {
  const QString c = compact(text);
  if (c.size() != kCnpjLength) return false;
  bool letter = false;
  for (qsizetype i = 0; i < kCnpjLength; ++i) {
    const bool isLetter = c[i] >= u'A' && c[i] <= u'Z';
    // A letter at position 12 or 13 falls through to the digit test and makes the shape invalid.
    if (isLetter && i < kCnpjBase) {
      letter = true;
    } else if (!isDigit(c[i])) {
      return false;
    }
  }
  // An all-digit CNPJ gives false: it is not the alphanumeric shape.
  return letter;
}

QString DocumentoBancario(const QString& text) {
  // Any text that is not an alphanumeric CNPJ, including a numeric CNPJ or a CPF, keeps only its
  // digits.
  return CnpjAlfanumerico(text) ? compact(text) : ApenasNumeros(text);
}

}  // namespace banking::text

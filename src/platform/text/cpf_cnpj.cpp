#include "platform/text/cpf_cnpj.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <span>

namespace banking::text {

namespace {

// The digits of the text, or nothing when it holds a character other than digits and punctuation.
std::optional<QList<int>> digitsOf(const QString& text) {
  QList<int> digits;
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      digits.append(c.unicode() - u'0');
    } else if (c != u'.' && c != u'-' && c != u'/' && c != u' ') {
      return std::nullopt;
    }
  }
  return digits;
}

// The modulo-11 check digit of the first weights.size() digits.
int checkDigit(const QList<int>& digits, std::span<const int> weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += digits[qsizetype(i)] * weights[i];
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

bool isValid(const QString& text, qsizetype length, std::span<const int> firstWeights,
             std::span<const int> secondWeights) {
  const std::optional<QList<int>> digits = digitsOf(text);
  if (!digits || digits->size() != length) return false;
  if (std::all_of(digits->begin(), digits->end(), [&](int d) { return d == digits->first(); })) return false;
  return checkDigit(*digits, firstWeights) == (*digits)[length - 2] &&
         checkDigit(*digits, secondWeights) == (*digits)[length - 1];
}

constexpr int kCpfFirst[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCpfSecond[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjFirst[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjSecond[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace

bool CpfValido(const QString& text) {
  return isValid(text, 11, kCpfFirst, kCpfSecond);
}

bool CnpjValido(const QString& text) {
  return isValid(text, 14, kCnpjFirst, kCnpjSecond);
}

}  // namespace banking::text

#include "platform/text/normalise.h"

#include <array>

namespace banking::text {

namespace {

// One row of the replacement table: every code point in [first, last] becomes `replacement`.
struct Range {
  char16_t first;
  char16_t last;
};

// The longest row (the blank) has 13 ranges; unused slots stay {0, 0} and end the row.
constexpr int kMaxRanges = 13;

struct Row {
  char16_t replacement;
  Range characters[kMaxRanges];
};

// Single code points are written as ranges of one.
// clang-format off
constexpr Row kReplacements[] = {
    {u' ', {{0x0022, 0x0022}, {0x0027, 0x0027}, {0x00A3, 0x00A4}, {0x00A9, 0x00A9}, {0x00AC, 0x00AC},
            {0x00B1, 0x00B1}, {0x00B6, 0x00B6}, {0x00BC, 0x00BF}, {0x00DE, 0x00DE}, {0x00F7, 0x00F7},
            {0x00FE, 0x00FE}, {0x201D, 0x201D}, {0x2020, 0x2021}}},
    {u'A', {{0x00C0, 0x00C6}}},
    {u'C', {{0x00C7, 0x00C7}}},
    {u'D', {{0x00D0, 0x00D0}}},
    {u'E', {{0x00C8, 0x00CB}}},
    {u'I', {{0x00A1, 0x00A1}, {0x00CC, 0x00CF}}},
    {u'N', {{0x00D1, 0x00D1}}},
    {u'O', {{0x00D2, 0x00D6}, {0x00D8, 0x00D8}}},
    {u'R', {{0x0152, 0x0152}}},
    {u'S', {{0x0153, 0x0153}, {0x0160, 0x0160}}},
    {u'U', {{0x00D9, 0x00DB}}},
    {u'Y', {{0x00DD, 0x00DD}, {0x0178, 0x0178}}},
    {u'Z', {{0x017D, 0x017D}}},
    {u'a', {{0x00A6, 0x00A6}, {0x00AA, 0x00AA}, {0x00E0, 0x00E6}}},
    {u'b', {{0x00DF, 0x00DF}}},
    {u'c', {{0x00A2, 0x00A2}, {0x00E7, 0x00E7}}},
    {u'e', {{0x00E8, 0x00EB}}},
    {u'f', {{0x0192, 0x0192}}},
    {u'i', {{0x00EC, 0x00EF}}},
    {u'n', {{0x00F1, 0x00F1}}},
    {u'o', {{0x00A7, 0x00A7}, {0x00B0, 0x00B0}, {0x00BA, 0x00BA}, {0x00F2, 0x00F6}, {0x00F8, 0x00F8}}},
    {u'u', {{0x00B5, 0x00B5}, {0x00F9, 0x00FB}}},
    {u'y', {{0x00A5, 0x00A5}, {0x00FD, 0x00FD}, {0x00FF, 0x00FF}}},
    {u'z', {{0x017E, 0x017E}}},
    {u'2', {{0x00B2, 0x00B2}}},
    {u'3', {{0x00B3, 0x00B3}}},
};
// clang-format on

// Every code point of the table is below this bound.
constexpr char16_t kTableEnd = 0x2022;

// Direct lookup built once from the rows above: 0 means "keep the character".
using Lookup = std::array<char16_t, kTableEnd>;

const Lookup& lookup() {
  static const Lookup table = [] {
    Lookup built{};
    for (const Row& row : kReplacements) {
      for (const Range& range : row.characters) {
        if (range.first == 0) break;
        for (char16_t c = range.first; c <= range.last; ++c) built[c] = row.replacement;
      }
    }
    return built;
  }();
  return table;
}

}  // namespace

QString RemoveAcentos(const QString& text) {
  const Lookup& table = lookup();
  QString result = text;
  for (QChar& c : result) {
    const char16_t code = c.unicode();
    if (code < kTableEnd && table[code] != 0) c = QChar(table[code]);
  }
  return result;
}

}  // namespace banking::text

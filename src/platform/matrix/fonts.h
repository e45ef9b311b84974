#pragma once

#include <initializer_list>

namespace banking::matrix {

// The default pitch of a report: characters per inch of every text printed without a compressed style.
enum class FonteTamanho { S10cpp, S12cpp, S17cpp, S20cpp };

// Line spacing: six or eight lines per inch.
enum class QteLPP { Seis, Oito };

// The font styles a text may be printed with: bold and the compressed pitches of 12, 17 and 20 characters
// per inch.
enum class Fonte : unsigned { negrito = 1, comp12 = 2, comp17 = 4, comp20 = 8 };

// A set of font styles, written like the list it is: {Fonte::negrito, Fonte::comp12}.
class Fontes {
 public:
  constexpr Fontes() = default;
  constexpr Fontes(std::initializer_list<Fonte> fontes) {
    for (Fonte f : fontes) bits_ |= unsigned(f);
  }
  constexpr bool has(Fonte f) const { return (bits_ & unsigned(f)) != 0; }

 private:
  unsigned bits_ = 0;
};

int charactersPerInch(FonteTamanho size);
int linesPerInch(QteLPP spacing);

// How one character is printed: its pitch in characters per inch, and bold or not.
struct CharStyle {
  int pitch = 10;
  bool bold = false;

  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

// The style a set of fonts gives on a report whose default pitch is `defaultPitch`: the narrowest
// compressed pitch of the set, or the default pitch when the set names none.
CharStyle styleOf(Fontes fontes, int defaultPitch);

// Horizontal positions on paper are kept in 1/1020 inch: every pitch used (10, 12, 17 and 20 characters per
// inch) has a whole character width in that unit.
inline constexpr int kUnitsPerInch = 1020;

inline constexpr int characterWidth(int pitch) {
  return kUnitsPerInch / pitch;
}

}  // namespace banking::matrix

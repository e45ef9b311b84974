/*
 * Turns the page set-up's pitch and spacing enums and a text's font set into the numbers the page
 * grid works with.
 */
#include "platform/matrix/fonts.h"

namespace banking::matrix {

int charactersPerInch(FonteTamanho size) {
  switch (size) {
    case FonteTamanho::S12cpp:
      return 12;
    case FonteTamanho::S17cpp:
      return 17;
    case FonteTamanho::S20cpp:
      return 20;
    case FonteTamanho::S10cpp:
      break;
  }
  return 10;
}

int linesPerInch(QteLPP spacing) {
  return spacing == QteLPP::Oito ? 8 : 6;
}

CharStyle styleOf(Fontes fontes, int defaultPitch) {
  CharStyle style{defaultPitch, fontes.has(Fonte::negrito)};
  // Checked from 20 down, so {comp12, comp20} gives pitch 20; bold is kept whatever the pitch.
  if (fontes.has(Fonte::comp20))
    style.pitch = 20;
  else if (fontes.has(Fonte::comp17))
    style.pitch = 17;
  else if (fontes.has(Fonte::comp12))
    style.pitch = 12;
  return style;
}

}  // namespace banking::matrix

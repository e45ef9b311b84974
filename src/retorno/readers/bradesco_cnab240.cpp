// Bradesco's CNAB240 payment return: the CNAB240 reading of the generic reader (same records, positions,
// columns and verdict) with Bradesco's differences: a Segment J-52 is known by "52" at 18-19 alone, the own
// reference is the number its digits make (0 without digits), and the PIX form of Segment J, which repeats
// its Segment A, is passed over so that a PIX payment is one grid row.

#include "frame/exports.h"
#include "frame/library.h"
#include "platform/error.h"
#include "platform/ui/ui.h"
#include "retorno/readers/cnab240.h"

using namespace banking;

BANKING_EXPORT void ex_processar_retorno_bradescocnab240(frame::HostReturnScreen* screen) {
  frame::runHandler([screen] {
    if (!screen)
      throw Error(
          QStringLiteral("ex_processar_retorno_bradescocnab240: a tela de retorno não foi informada."));
    const ui::BusyCursor busy(frame::moduleUi());
    retorno::Cnab240Switches switches;
    switches.j52ByIdentifierOnly = true;
    switches.keyNumberOrZero = true;
    switches.pixSegmentJFollowsSegmentA = true;
    retorno::readCnab240(*screen, switches, QStringLiteral("CNAB240 do Bradesco"));
  });
}

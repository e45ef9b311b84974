#pragma once

#include <QString>

#include "frame/host_return_screen.h"
#include "retorno/payment_lookup.h"

namespace banking::retorno {

// Where a CNAB240 return reader departs from the generic FEBRABAN one.
struct Cnab240Switches {
  // A Segment J-52 is a segment "J" line with "52" at 18-19 and a blank at 15; with this set, "52" at 18-19
  // alone makes it one.
  bool j52ByIdentifierOnly = false;
  // The key of a line is the digits of its own reference (a reference without digits is skipped, and
  // NUMERO_PAGAMENTO shows the digits); with this set, the number they make, 0 without digits (and
  // NUMERO_PAGAMENTO shows that number).
  bool keyNumberOrZero = false;
  // A PIX payment is written as Segments A and B followed by a PIX form of Segments J and J-52, its Segment J
  // repeating Segment A's own reference. With this set, such a Segment J (any segment "J" line of a PIX lote,
  // modality 45 or 47, or one whose own reference repeats the lote's last Segment A) is passed over like a
  // J-52: the payment is one grid row, from its Segment A, and the host cannot settle it twice.
  bool pixSegmentJFollowsSegmentA = false;
  // Where references are looked up: by the kind letter the remessa wrote, or, for a layout without it, among
  // both kinds of items.
  LookupSet lookupSet = LookupSet::ByLetter;
};

// Reads a CNAB240 payment return into the return screen's grid: one row per Segment A, J, O or N of a
// payment item still awaiting its return, with its verdict. Raises what ends the read (a file that cannot
// be opened, a conversion error); the rows posted before stay.
void readCnab240(frame::HostReturnScreen& screen, const Cnab240Switches& switches,
                 const QString& layoutName = QStringLiteral("CNAB240"));

}  // namespace banking::retorno

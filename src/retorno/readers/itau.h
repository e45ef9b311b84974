#pragma once

#include "frame/host_return_screen.h"

namespace banking::retorno {

// Reads Itaú's 240-position payment return into the return screen's grid: one row per Segment A, J, O or N
// of a payment item still awaiting its return (Segments B and J-52, and the Segment J of a PIX QR code,
// which repeats its Segment A, are passed over), with its verdict from the five occurrence codes. A file with
// any "00" code confirms payments; one without confirms schedulings, and is only offered for processing when
// it rejected something. Raises what ends the read (a remessa given in place of a return, a file that cannot
// be opened, a conversion error); the rows posted before stay.
void readItau(frame::HostReturnScreen& screen);

}  // namespace banking::retorno

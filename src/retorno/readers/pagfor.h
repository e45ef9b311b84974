#pragma once

#include "frame/host_return_screen.h"

namespace banking::retorno {

// Reads a Bradesco supplier-payment (PAGFOR) return into the return screen's grid: one row per detail
// record of a payment item still awaiting its return, with its verdict from the bank's occurrence codes
// and the file's confirmation kind. Raises what ends the read (a remessa given in place of a return, a file
// that cannot be opened, a conversion error); the rows posted before stay.
void readPagfor(frame::HostReturnScreen& screen);

}  // namespace banking::retorno

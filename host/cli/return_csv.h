#pragma once

#include <ostream>

#include "host/screens/return_grid.h"

namespace banking::cli {

// Writes the return grid as CSV (UTF-8): a line of column names, then one line per row. Numbers as plain
// text (amounts, the "VALOR_" columns, with at least two decimals; other numbers without trailing zeros),
// dates as yyyy-MM-dd, empty cells empty, texts quoted (quotes doubled) when they hold a comma, a quote or a
// line end. The cells go straight from the grid's stored values into an output buffer: a return of half a
// million lines writes some seven million cells.
void writeReturnCsv(std::ostream& out, const host::MemoryReturnGrid& grid);

}  // namespace banking::cli

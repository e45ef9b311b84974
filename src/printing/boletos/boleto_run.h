#pragma once

#include "printing/boletos/boleto.h"

namespace banking::printing {

// Prints one boleto per row of the host's row set on the given form, numbering them from the first row's
// numero_primeiro_boleto on, one page each:
//   1. opens the row set and reads the first number; sets up the page (unless the form leaves it to the
//      host) and opens the report;
//   2. prints every row's items, a new page between rows, and notes each receivable with its number;
//   3. shows the print set-up and closes the report, which sends the pages to the printer;
//   4. only when the set-up was confirmed and the printer accepted the pages, writes each receivable's
//      boleto number and situation 'I', committing each boleto by itself.
// A cancelled set-up or a declined report changes nothing in the database. An error while composing or
// printing (a missing column, a failed query, a printer queue that refuses the job) is raised with nothing
// written; an error while marking leaves the boletos before it marked.
void Imprimir_Boletos(frame::HostRowSet& rows, matrix::MatrixPrinter& printer, const BoletoLayout& layout);

}  // namespace banking::printing

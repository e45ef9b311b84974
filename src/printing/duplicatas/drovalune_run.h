#pragma once

namespace banking::db {
class Database;
}
namespace banking::frame {
class HostInvoiceScreen;
}
namespace banking::ui {
class Ui;
}

namespace banking::printing::duplicatas {

// Prints one Drovalune duplicata per receivable chosen under key 2 of ZELQA.CLAUSULA_IN, in key order, on
// the screen's printer:
//   1. the first time on a screen, asks for the late-charge rate of the special conditions ("Condições
//      Especiais", proposing "5,00%"); the line is kept for every later call on that screen, empty when
//      the answer is blank. Cancelling the box prints nothing and asks again next time;
//   2. for each unsettled chosen receivable (once, even when it belongs to two invoices): opens a report,
//      prints the form's items with the producer's address and registration where the sale names a
//      producer, the agreement remark, the observations, then shows the print set-up and closes the report;
//   3. only when the set-up was confirmed and the printer accepted the report, moves the receivable's
//      duplicata state from 'G' to 'I' and commits it by itself.
// A cancelled set-up prints and marks nothing for that receivable; the next one follows. A receivable
// without an amount or whose words do not fit the three lines is left out and the user told which. A
// printer or database error ends the run with the duplicatas before it printed and marked. A preview
// delivers every report to the printer's output without a set-up and marks nothing.
void Imprimir_Duplicatas_Drovalune(frame::HostInvoiceScreen& tela, db::Database& db, ui::Ui& ui);

}  // namespace banking::printing::duplicatas

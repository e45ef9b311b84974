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

// Prints the duplicatas of the invoices chosen under key 0 of ZELQA.CLAUSULA_IN on the Kolvenhart form:
//   1. runs the screen's SQL_Duplicata for the chosen invoices in invoice order; when it finds nothing and
//      the screen's current delivery list counts receivables (Q_Quantidade_Romaneio > 0), runs the
//      alternative statement instead, once;
//   2. composes 36 lines per receivable (a receivable listed under two invoices prints once, under the
//      first), with the amount in words in three lines of 90; a duplicata without an amount or whose words
//      do not fit is left out and the user told which;
//   3. writes the file (by default "Dup.txt" in the user's spool folder) and, with a printer queue, sends it
//      as a raw job through the program's argument list;
//   4. only once the file is written and the queue accepted it, moves every printed receivable's duplicata
//      state from 'G' to 'I', in one transaction.
// Nothing found, nothing printable: a message, no file, nothing marked. A queue that refuses the job, a
// file that cannot be written or a database error raises banking::Error with nothing marked. A preview
// writes the file only.
void Imprimir_Duplicatas_Kolvenhart(frame::HostInvoiceScreen& tela, db::Database& db, ui::Ui& ui);

}  // namespace banking::printing::duplicatas

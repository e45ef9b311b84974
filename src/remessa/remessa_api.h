#pragma once

#include <QString>

namespace banking::ui {
class Ui;
}

namespace banking::remessa {

// The outcome of a remessa run.
struct ResultadoRemessa {
  bool enviado = false;  // the batch is now "E" (sent)
  QString arquivo;       // the file's path when it was sent
};

// Sends an approved batch the way the password dialog does once the password is confirmed: the send screen
// lists the approved batches, the batch becomes its current row, the account's parameters are read, the
// remessa log is emptied and the generator named in the bank's row runs (the user's right is checked as on
// the screen). `ui` answers every message and dialog of the run. The module must have been handed its
// session (DBSync). Raises banking::Error when the batch is not among the approved ones; a run that ends
// with its own message (log report, missing folder, cancelled file dialog) returns enviado = false.
ResultadoRemessa gerarRemessa(qint64 sequencialPagamento, ui::Ui& ui);

}  // namespace banking::remessa

#pragma once

#include <QString>

#include "platform/text/decimal.h"

namespace banking::ui {
class Ui;
}

namespace banking::remessa {

// What the check of a remessa file knows besides the file: the bank and layout of the batch and the counts
// and sums the generator kept while writing.
struct FileCheckInput {
  QString path;
  int banco = 0;                 // CODIGO_BANCO of the batch
  QString leiaute;               // LEIAUTE_PAGFOR of the batch ("CNAB 240", "CNAB 500", ...)
  qint64 qtdeLinhas = 0;         // records written
  qint64 headerTrailler = 0;     // header and trailer records written
  qint64 detalhes = 0;           // detail records counted
  text::Decimal valorPagar;      // sum of the amounts written (generators that keep it)
  text::Decimal totalPagamento;  // the total the file must add up to (generators that keep it)
};

// The line length every line of the bank's file must have: 0 when no length fits (every line fails). Bank
// 745 measures its lines by their kind instead (see checkRemessaFile).
int expectedLineLength(int banco, const QString& leiaute);

// Checks a remessa file just written, bank by bank: line lengths, the file and lote headers, the trailer,
// the record count and the amount. Each failure's message is shown as an information box; the result is
// false when anything failed. A position that should hold a number and does not raises banking::Error
// (the conversion error of the check). The file is closed on every path.
bool checkRemessaFile(const FileCheckInput& input, ui::Ui& ui);

}  // namespace banking::remessa

#pragma once

#include <QList>
#include <QString>

#include "frame/default_report.h"

namespace banking::db {
class Database;
}

namespace banking::printing::checks {

// The list of issued checks ("Relação Cheques Emitidos"): one line per title each check paid (a check
// without titles is one line under code 0 with its payee as the creditor), grouped by creditor with a
// subtotal per group and the total of the list. Given no check, it says so instead of running a query.
class TF_Rel_Cheque_Emitido : public frame::TF_Relatorio_Default {
 public:
  TF_Rel_Cheque_Emitido(db::Database& database, QList<qint64> movimentos, QString nomeBanco);

  // Reads the checks and builds the lines; run before the first layout.
  void beforePrint() override;

 private:
  db::Database& db_;
  QList<qint64> movimentos_;
  bool carregado_ = false;
};

}  // namespace banking::printing::checks

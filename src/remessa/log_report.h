#pragma once

#include <QString>

#include "frame/default_report.h"

namespace banking::db {
class Database;
}

namespace banking::remessa {

// "Inconsistências Arquivo Remessa Pag-For": the remessa log of the run under way, one line per
// inconsistency with the payable, its number, the supplier and the message.
class TF_Relatorio_Log_Remessa_Pagfor : public frame::TF_Relatorio_Default {
 public:
  TF_Relatorio_Log_Remessa_Pagfor();

  // The heading labels, filled by the generator.
  QString QRLabelEmpresa;
  QString QRLabelDataPagamento;
  QString QRLabelNumeroPagamento;

  // Runs Q_Relatorio and lays out its rows under the headings.
  void abrir(db::Database& db);
};

}  // namespace banking::remessa

#pragma once

#include <QList>
#include <QString>

namespace banking::remessa {

class Run;

// A lote of the batch: one pair of service type and payment modality, numbered from 1.
struct Lote {
  qint64 numero = 0;      // NUMERO_LOTE
  QString finalidade;     // FINALIDADE_DOC
  QString modalidade;     // MODALIDADE_PAGAMENTO
  qint64 quantidade = 0;  // QTDE_LOTES
};

// The lotes of the run's batch (the screen's Q_Lote).
QList<Lote> abrirLotes(Run& run);

// Reopens the run's payment rows (Q_Arquivo) with the rows of one lote only.
void abrirPagamentosDoLote(Run& run, const Lote& lote);

}  // namespace banking::remessa

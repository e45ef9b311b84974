#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace banking::remessa {

class PaymentRow;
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

// The lotes by their pair of modality and service type, to find the lote of a payment row.
class LotesPorChave {
 public:
  explicit LotesPorChave(const QList<Lote>& lotes);
  // The number of the row's lote; 0 for a row of no lote (a payment without service type).
  qint64 numero(const PaymentRow& row) const;

 private:
  QHash<QPair<QString, QString>, qint64> numeros_;
};

}  // namespace banking::remessa

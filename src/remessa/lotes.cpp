/*
 * Loads the batch's lotes from the screen's Q_Lote for the run's payment sequence. It then indexes
 * them by modality and service type so that each payment row can be mapped to its lote number.
 */
#include "remessa/lotes.h"

#include "remessa/payment_row.h"
#include "remessa/pipeline.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

namespace {

const Column kModalidade("MODALIDADE_PAGAMENTO");
const Column kFinalidade("FINALIDADE_DOC");

}  // namespace

QList<Lote> abrirLotes(Run& run) {
  // The query is closed before rebinding so that open runs with the run's current payment
  // sequence.
  db::Dataset& q = run.tela.Q_Lote;
  q.close();
  q.bind(QStringLiteral("sequencial_pagamento"), run.sequencialPagamento());
  q.open();
  QList<Lote> lotes;
  for (q.first(); !q.eof(); q.next())
    lotes << Lote{q.value(QStringLiteral("NUMERO_LOTE")).toLongLong(),
                  q.text(QStringLiteral("FINALIDADE_DOC")), q.text(QStringLiteral("MODALIDADE_PAGAMENTO")),
                  q.value(QStringLiteral("QTDE_LOTES")).toLongLong()};
  return lotes;
}

// QHash::insert replaces on a repeated pair, so the last lote listed wins.
LotesPorChave::LotesPorChave(const QList<Lote>& lotes) {
  // A lote without modality takes no rows: its rows would be those whose modality equals nothing.
  for (const Lote& lote : lotes)
    if (!lote.modalidade.isEmpty()) numeros_.insert({lote.modalidade, lote.finalidade}, lote.numero);
}

// A pair not in the table, including an empty modality, gives 0.
qint64 LotesPorChave::numero(const PaymentRow& row) const {
  return numeros_.value({row.text(kModalidade), row.text(kFinalidade)}, 0);
}

}  // namespace banking::remessa

#include "remessa/lotes.h"

#include "remessa/pipeline.h"
#include "remessa/queries.h"
#include "remessa/send_screen.h"

namespace banking::remessa {

QList<Lote> abrirLotes(Run& run) {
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

void abrirPagamentosDoLote(Run& run, const Lote& lote) {
  const bool comModalidade = !lote.modalidade.isEmpty();
  QList<QPair<QString, QVariant>> valores{{QStringLiteral("MODALIDADE_PAGAMENTO"), lote.modalidade}};
  if (comModalidade) valores.append({QStringLiteral("FINALIDADE_DOC"), lote.finalidade});
  run.abrirPagamentos(sql::filtroLote(comModalidade), valores);
}

}  // namespace banking::remessa

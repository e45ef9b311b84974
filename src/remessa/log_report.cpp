/*
 * Builds the Pag-For remessa inconsistency report. The constructor sets the title and five
 * translated columns, and abrir fills one row per record of the log query for the current log
 * session. abrir copies the three heading labels when it is called, so the labels must be filled
 * beforehand.
 */
#include "remessa/log_report.h"

#include "frame/datamodule.h"
#include "frame/library.h"
#include "platform/db/query.h"
#include "remessa/payment_row.h"
#include "remessa/queries.h"
#include "remessa/remessa_state.h"

namespace banking::remessa {

namespace {

// Translates only when the library's data module is present, and otherwise returns the text
// unchanged.
QString tr(const QString& text) {
  return frame::library().DataModule_Library ? frame::dataModule().siLangDispatcher_Main.translate(text)
                                             : text;
}

}  // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor() {
  QRLabel1 = tr(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
  // The supplier's code and name stand under one heading.
  columns = {{tr(QStringLiteral("Chave")), 16, report::Align::Right},
             {tr(QStringLiteral("Título")), 24},
             {tr(QStringLiteral("Fornecedor")), 14},
             {QString(), 56},
             {tr(QStringLiteral("Observação")), 80}};
}

// rows is cleared first so that a repeat call does not append. The key and supplier code go
// through variantText, while the other columns are read as text.
void TF_Relatorio_Log_Remessa_Pagfor::abrir(db::Database& db) {
  headings = {QRLabelEmpresa, QRLabelDataPagamento, QRLabelNumeroPagamento};
  rows.clear();
  db::Query Q_Relatorio(db);
  Q_Relatorio.setSql(sql::relatorioLog());
  Q_Relatorio.bind(QStringLiteral("sessao"), sessaoLog());
  for (Q_Relatorio.open(); !Q_Relatorio.eof(); Q_Relatorio.next())
    rows << QStringList{PaymentRow::variantText(Q_Relatorio.value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))),
                        Q_Relatorio.text(QStringLiteral("NUMERO_TITULO")),
                        PaymentRow::variantText(Q_Relatorio.value(QStringLiteral("CODIGO_FORNECEDOR"))),
                        Q_Relatorio.text(QStringLiteral("RAZAO_SOCIAL")),
                        Q_Relatorio.text(QStringLiteral("OBSERVACAO"))};
}

}  // namespace banking::remessa

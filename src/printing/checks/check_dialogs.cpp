/*
 * Two modal forms serve the check printing screen. The Modifica form edits the payee of one batch
 * line through the screen that owns the batch. The Adiciona form lists the account's checks that
 * are not yet active in the batch table tabela_ and adds a chosen one. A caller sets the choice
 * with RadioGroup1Click, fills lista with ExecutaClick, then adds with OKClick, which reruns
 * ExecutaClick to refresh the list.
 */
#include "printing/checks/check_dialogs.h"

#include "frame/datamodule.h"
#include "platform/db/query.h"
#include "platform/text/number_format.h"

namespace banking::printing::checks {

using text::Decimal;

// tela_ is a reference, so the screen must outlive this form. The fields set here belong to the
// form's base.
TF_Impressao_Cheque_Modifica_Feldora::TF_Impressao_Cheque_Modifica_Feldora(TF_Impressao_Cheque_Feldora& tela,
                                                                           qint64 movimento)
    : tela_(tela), movimento_(movimento) {
  Caption = QStringLiteral("Modificar Cheque");
  operation = QLatin1Char('A');
  FirstTabField = QStringLiteral("NOMINAL");
  MainTable = this;
}

// Scans the whole batch without stopping. If several lines share the movement, the last one wins,
// and if none matches, the fields keep their previous values.
void TF_Impressao_Cheque_Modifica_Feldora::edit() {
  for (const LinhaLote& l : tela_.lote()) {
    if (l.movimento != movimento_) continue;
    DOCUMENTO = l.documento;
    NOMINAL = l.nominal;
    VALOR = l.valor;
  }
}

// The form's result is whatever the screen's alterarNominal returns for the edited payee.
bool TF_Impressao_Cheque_Modifica_Feldora::post() {
  return tela_.alterarNominal(movimento_, NOMINAL);
}

QStringList TF_Impressao_Cheque_Modifica_Feldora::describe() const {
  return {Caption, QStringLiteral("Documento: ") + DOCUMENTO, QStringLiteral("Nominal: ") + NOMINAL,
          QStringLiteral("Valor: ") + text::FormatFloat(QStringLiteral("###,###,##0.00"), VALOR)};
}

// tabela_ is pasted into the SQL text as a table name, so it must name the batch table exactly.
TF_Impressao_Cheque_Adiciona_Feldora::TF_Impressao_Cheque_Adiciona_Feldora(frame::TDataModule_Library& dm,
                                                                           ui::Ui& ui, QString tabela,
                                                                           qint64 conta)
    : dm_(dm), ui_(ui), tabela_(std::move(tabela)), conta_(conta) {}

// Any choice other than Impressos counts as NaoImpressos. Switching to not-printed clears both
// dates, so switching back requires entering them again before ExecutaClick accepts.
void TF_Impressao_Cheque_Adiciona_Feldora::RadioGroup1Click(int escolha) {
  RadioGroup1 = escolha == Impressos ? Impressos : NaoImpressos;
  if (RadioGroup1 == NaoImpressos) {
    DataInicial = QDate();
    DataFinal = QDate();
  }
}

// Printed checks have a document other than '-' and fall within the period, while unprinted ones
// have '-'. Both kinds exclude movements active in tabela_. On a date error, the message is shown,
// false is returned and lista is left unchanged.
bool TF_Impressao_Cheque_Adiciona_Feldora::ExecutaClick() {
  QStringList sql{QStringLiteral("SELECT Documento,"), QStringLiteral("Nominal,"), QStringLiteral("Valor,"),
                  QStringLiteral("Sequencial_Movimento_Bancario"),
                  QStringLiteral("FROM ZELQA_FIN.Movimento_Bancario")};
  if (RadioGroup1 == Impressos) {
    if (!DataInicial.isValid() || !DataFinal.isValid()) {
      ui_.error(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"));
      return false;
    }
    // Equal start and end dates are accepted, giving a one-day period.
    if (DataInicial > DataFinal) {
      ui_.error(QStringLiteral("Período inicial não pode ser maior que o final !"));
      return false;
    }
    sql << QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento <> '-')")
        << QStringLiteral("AND") << QStringLiteral("((data BETWEEN :inicial AND :final)")
        << QStringLiteral("AND (Sequencial_Conta_Corrente = :conta)") << QStringLiteral(")");
  } else {
    sql << QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento = '-')")
        << QStringLiteral("AND") << QStringLiteral("(Sequencial_Conta_Corrente = :conta)");
  }
  // A row in tabela_ with imprime other than 1 does not exclude the check. It is listed again, and
  // OKClick reactivates it.
  sql << QStringLiteral("AND NOT EXISTS( SELECT * FROM ") + tabela_
      << QStringLiteral("WHERE ") + tabela_ +
             QStringLiteral(
                 ".sequencial_movimento_bancario = movimento_bancario.sequencial_movimento_bancario")
      << QStringLiteral("AND ") + tabela_ + QStringLiteral(".imprime = 1)")
      << QStringLiteral("ORDER BY documento, Sequencial_Movimento_Bancario");
  db::Query q(dm_.Database1);
  q.setSql(sql);
  // conta is bound in both branches. The dates are bound only for printed checks, because only
  // that SQL contains their placeholders.
  q.bind(QStringLiteral("conta"), conta_);
  if (RadioGroup1 == Impressos) {
    q.bind(QStringLiteral("inicial"), DataInicial);
    q.bind(QStringLiteral("final"), DataFinal);
  }
  q.open();
  // lista is replaced only after the query has opened.
  lista.clear();
  for (; !q.eof(); q.next()) {
    lista.append({q.text(QStringLiteral("Documento")), q.text(QStringLiteral("Nominal")),
                  Decimal::fromVariant(q.value(QStringLiteral("Valor"))),
                  q.integer(QStringLiteral("Sequencial_Movimento_Bancario"))});
  }
  return true;
}

// There are three outcomes: a row with imprime 1 shows an error, any other existing row is set
// back to 1, and a missing row is inserted from movimento_bancario.
bool TF_Impressao_Cheque_Adiciona_Feldora::OKClick(qint64 movimento) {
  db::Database& db = dm_.Database1;
  db::Query existe(db, {QStringLiteral("SELECT imprime FROM ") + tabela_,
                        QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)")});
  existe.bind(QStringLiteral("sequencial"), movimento);
  existe.open();
  // A null imprime is not treated as 1, so that row is reactivated by the update below.
  if (!existe.eof() && !existe.isNull(QStringLiteral("imprime")) &&
      existe.integer(QStringLiteral("imprime")) == 1) {
    ui_.error(QStringLiteral("Este registro já existe !"));
    return false;
  }
  if (!existe.eof()) {
    db::Query volta(db, {QStringLiteral("UPDATE ") + tabela_, QStringLiteral("SET imprime = 1"),
                         QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
    volta.bind(QStringLiteral("sequencial"), movimento);
    volta.execute();
  } else {
    // Only a check of this screen's account can join its batch.
    db::Query insere(
        db,
        {QStringLiteral("INSERT INTO %1 (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,DOCUMENTO,"
                        "NOMINAL,VALOR,IMPRIME,RECIBO,DATA)")
             .arg(tabela_),
         QStringLiteral("SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,"
                        "valor,1, imprime_recibo,data"),
         QStringLiteral("FROM zelqa_fin.movimento_bancario"),
         QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)"),
         QStringLiteral("  AND codigo_especie_movimento = 'CHE' AND sequencial_conta_corrente = :conta")});
    insere.bind(QStringLiteral("sequencial"), movimento);
    insere.bind(QStringLiteral("conta"), conta_);
    // The INSERT...SELECT copies no row when the movement is not a check of this account. Any
    // count other than 1 shows the message and adds nothing.
    if (insere.execute() != 1) {
      ui_.error(QStringLiteral("O cheque %1 não pertence a esta conta.").arg(movimento));
      return false;
    }
  }
  // Refreshes lista so the added check drops out of it. The result is ignored: with invalid dates
  // the error box shows again and the old list stays.
  ExecutaClick();
  return true;
}

// Produces one tab-separated line per listed check, with the movement, document, payee and value.
QStringList TF_Impressao_Cheque_Adiciona_Feldora::describe() const {
  QStringList linhas{Caption};
  for (const LinhaLote& l : lista) {
    linhas << QStringLiteral("%1\t%2\t%3\t%4")
                  .arg(QString::number(l.movimento), l.documento, l.nominal,
                       text::FormatFloat(QStringLiteral("###,###,##0.00"), l.valor));
  }
  return linhas;
}

}  // namespace banking::printing::checks

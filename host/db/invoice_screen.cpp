/*
 * Builds the invoice screen's two duplicata statements and writes the chosen invoices or
 * receivables into zelqa.CLAUSULA_IN, next to free queries that list candidate keys and unknown
 * keys. The constructor puts together the inherited SQL_Duplicata and SQL_Duplicata_Alternativo
 * from the shared column list kColunas, one of two join chains, and kFiltro. It keeps a copy of
 * the first statement in base_. escolher replaces one key's rows inside a transaction.
 * escolherNotas then restores the base statement and reads the chosen invoices' first delivery
 * list into Q_Romaneio. Every query filters on get_empresa(), so results follow the session's
 * current company.
 */
#include "host/db/invoice_screen.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::host {

namespace {

// The columns both duplicata statements give, for the invoice nf and the receivable tr.
const QStringList kColunas{
    QStringLiteral("select nf.data_emissao, nf.nota_saida, tr.valor, tr.numero_titulo, tr.data_vencimento,"),
    QStringLiteral("       cli.razao_social,"),
    QStringLiteral("       TRIM(COALESCE(cli.endereco, '') || ' ' || COALESCE(cli.numero, '')) endereco,"),
    QStringLiteral("       cli.cidade descricao, cli.uf, cli.cep, cli.cgc, cli.inscricao_estadual,"),
    QStringLiteral("       tr.sequencial_titulo_receber"),
    QStringLiteral("  from zelqa_mat.nota_saida nf"),
    QStringLiteral("  join zelqa_fin.cliente cli on cli.codigo_cliente = nf.codigo_cliente"),
};

// Appended last in both statements, because it opens the WHERE clause after every join. It keeps
// only the session company's invoices whose receivable is still unsettled.
const QStringList kFiltro{
    QStringLiteral(" where nf.codigo_empresa = get_empresa()"),
    QStringLiteral("   and tr.data_baixa is null"),
};

// Turns a failed exec into DbError carrying the driver's message, so callers never check return
// values themselves.
void executar(QSqlQuery& q) {
  if (!q.exec()) throw DbError(q.lastError().text());
}

// Reads column 0 of every remaining row as a 64-bit key, in result order; the query must already
// have been executed.
QList<qint64> inteiros(QSqlQuery& q) {
  QList<qint64> out;
  while (q.next()) out << q.value(0).toLongLong();
  return out;
}

// The keys of `chaves` that the statement (one "?" per key, in a list at %1) does not return.
QList<qint64> ausentes(QSqlDatabase& db, const QString& sql, const QList<qint64>& chaves) {
  // Returns early so that no statement with an empty IN list is ever prepared.
  if (chaves.isEmpty()) return {};
  // One "?" per key, joined at %1: for three keys the list reads "?, ?, ?". The keys are bound as
  // values and never become part of the SQL text.
  QStringList marcas;
  for (qsizetype i = 0; i < chaves.size(); ++i) marcas << QStringLiteral("?");
  QSqlQuery q(db);
  if (!q.prepare(sql.arg(marcas.join(QStringLiteral(", "))))) throw DbError(q.lastError().text());
  for (qint64 chave : chaves) q.addBindValue(chave);
  executar(q);
  const QList<qint64> achadas = inteiros(q);
  // Result order keeps the caller's order. For keys {5, 7, 9}, where the statement returns 5 and
  // 9, the result is {7}. A missing key given twice is listed twice.
  const QSet<qint64> achados(achadas.begin(), achadas.end());
  QList<qint64> faltam;
  for (qint64 chave : chaves)
    if (!achados.contains(chave)) faltam << chave;
  return faltam;
}

}  // namespace

// Direct path: the invoice reaches its receivables through relacionamento_titulo_receber.
InvoiceScreen::InvoiceScreen(QSqlDatabase db) : db_(std::move(db)) {
  SQL_Duplicata = kColunas;
  SQL_Duplicata << QStringLiteral(
                       "  join zelqa_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = "
                       "nf.sequencial_nota_saida")
                << QStringLiteral(
                       "  join zelqa_fin.titulo_receber tr on tr.sequencial_titulo_receber = "
                       "rt.sequencial_titulo_receber")
                << kFiltro;
  // Snapshot of the direct-path statement, so escolherNotas can put SQL_Duplicata back after it
  // has been replaced.
  base_ = SQL_Duplicata;
  // Same columns and filter, but the receivables are reached through the invoice's delivery list:
  // romaneio_nota_saida, then romaneio_titulo_receber.
  SQL_Duplicata_Alternativo = kColunas;
  SQL_Duplicata_Alternativo
      << QStringLiteral(
             "  join zelqa_mat.romaneio_nota_saida rn on rn.sequencial_nota_saida = nf.sequencial_nota_saida")
      << QStringLiteral(
             "  join zelqa_fin.romaneio_titulo_receber rr on rr.sequencial_romaneio = rn.sequencial_romaneio")
      << QStringLiteral(
             "  join zelqa_fin.titulo_receber tr on tr.sequencial_titulo_receber = "
             "rr.sequencial_titulo_receber")
      << kFiltro;
  // Counts the receivables of one delivery list; whoever runs it binds :SEQUENCIAL_ROMANEIO.
  Q_Quantidade_Romaneio = {
      QStringLiteral("SELECT COUNT(*) AS QUANTIDADE FROM zelqa_fin.romaneio_titulo_receber"),
      QStringLiteral(" WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO")};
}

// Replaces every CLAUSULA_IN row of `chave` by one row per number, so an empty list leaves the key
// with no rows.
void InvoiceScreen::escolher(int chave, const QList<qint64>& numeros) {
  // When no transaction could be begun here, propria is false and this method neither commits nor
  // rolls back, leaving that to whoever holds the open transaction.
  const bool propria = db_.transaction();
  try {
    QSqlQuery apaga(db_);
    // Deleting first makes a repeated choice replace the earlier one instead of adding to it.
    apaga.prepare(QStringLiteral("DELETE FROM zelqa.CLAUSULA_IN WHERE CHAVE = ?"));
    apaga.addBindValue(chave);
    executar(apaga);
    QSqlQuery insere(db_);
    insere.prepare(QStringLiteral("INSERT INTO zelqa.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)"));
    // Both values are bound again for each insert; each number, repeats included, gets its own
    // row.
    for (qint64 numero : numeros) {
      insere.addBindValue(chave);
      insere.addBindValue(numero);
      executar(insere);
    }
    // A failed commit throws, so the handler below rolls back.
    if (propria && !db_.commit()) throw DbError(db_.lastError().text());
  } catch (...) {
    // Rolls back only a transaction this call began, then rethrows the original error.
    if (propria) db_.rollback();
    throw;
  }
}

void InvoiceScreen::escolherNotas(const QList<qint64>& notas) {
  escolher(0, notas);
  // Restores the base statement before the delivery-list lookup, whatever replaced it before.
  SQL_Duplicata = base_;
  QSqlQuery q(db_);
  // Reads the key-0 rows just written. Ordering by invoice first makes the first row belong to the
  // lowest-keyed chosen invoice that has a delivery list: invoices 8 (list 55) and 12 (list 40)
  // give 55.
  q.prepare(QStringLiteral(
      "SELECT rn.SEQUENCIAL_ROMANEIO FROM zelqa_mat.ROMANEIO_NOTA_SAIDA rn "
      "WHERE rn.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM zelqa.CLAUSULA_IN WHERE CHAVE = 0) "
      "ORDER BY rn.SEQUENCIAL_NOTA_SAIDA, rn.SEQUENCIAL_ROMANEIO"));
  executar(q);
  // A null QVariant when no chosen invoice belongs to a delivery list.
  Q_Romaneio = q.next() ? QVariant(q.value(0).toLongLong()) : QVariant();
}

void InvoiceScreen::escolherTitulos(const QList<qint64>& titulos) {
  // Key 2 leaves SQL_Duplicata and Q_Romaneio untouched.
  escolher(2, titulos);
}

// Selecting from NOTA_SAIDA with EXISTS lists an invoice once even when both the direct path and
// the delivery-list path match.
QList<qint64> notasComDuplicata(QSqlDatabase& db) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "SELECT nf.SEQUENCIAL_NOTA_SAIDA FROM zelqa_mat.NOTA_SAIDA nf WHERE nf.CODIGO_EMPRESA = get_empresa() "
      "AND (EXISTS (SELECT 1 FROM zelqa_fin.RELACIONAMENTO_TITULO_RECEBER rt JOIN zelqa_fin.TITULO_RECEBER "
      "tr "
      "ON tr.SEQUENCIAL_TITULO_RECEBER = rt.SEQUENCIAL_TITULO_RECEBER WHERE rt.SEQUENCIAL_NOTA_SAIDA = "
      "nf.SEQUENCIAL_NOTA_SAIDA AND tr.SITUACAO_DUPLICATA = 'G' AND tr.DATA_BAIXA IS NULL) "
      "OR EXISTS (SELECT 1 FROM zelqa_mat.ROMANEIO_NOTA_SAIDA rn JOIN zelqa_fin.ROMANEIO_TITULO_RECEBER rr "
      "ON "
      "rr.SEQUENCIAL_ROMANEIO = rn.SEQUENCIAL_ROMANEIO JOIN zelqa_fin.TITULO_RECEBER tr ON "
      "tr.SEQUENCIAL_TITULO_RECEBER = rr.SEQUENCIAL_TITULO_RECEBER WHERE rn.SEQUENCIAL_NOTA_SAIDA = "
      "nf.SEQUENCIAL_NOTA_SAIDA AND tr.SITUACAO_DUPLICATA = 'G' AND tr.DATA_BAIXA IS NULL)) "
      "ORDER BY nf.SEQUENCIAL_NOTA_SAIDA"));
  executar(q);
  return inteiros(q);
}

QList<qint64> titulosComDuplicata(QSqlDatabase& db) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "SELECT SEQUENCIAL_TITULO_RECEBER FROM zelqa_fin.TITULO_RECEBER WHERE CODIGO_EMPRESA = get_empresa() "
      "AND SITUACAO_DUPLICATA = 'G' AND DATA_BAIXA IS NULL ORDER BY SEQUENCIAL_TITULO_RECEBER"));
  executar(q);
  return inteiros(q);
}

// Only the company is checked here: an invoice of the company is found whatever the state of its
// receivables.
QList<qint64> notasAusentes(QSqlDatabase& db, const QList<qint64>& notas) {
  return ausentes(
      db,
      QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM zelqa_mat.NOTA_SAIDA WHERE CODIGO_EMPRESA = "
                     "get_empresa() AND SEQUENCIAL_NOTA_SAIDA IN (%1)"),
      notas);
}

// Unlike notasAusentes, this also requires DATA_BAIXA null, so a settled receivable counts as
// absent.
QList<qint64> titulosAusentes(QSqlDatabase& db, const QList<qint64>& titulos) {
  return ausentes(db,
                  QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM zelqa_fin.TITULO_RECEBER WHERE "
                                 "CODIGO_EMPRESA = get_empresa() AND DATA_BAIXA IS NULL AND "
                                 "SEQUENCIAL_TITULO_RECEBER IN (%1)"),
                  titulos);
}

}  // namespace banking::host

/*
 * Builds the issued-checks report from a list of bank movement keys. The constructor sets the
 * title, the bank heading and seven columns, and beforePrint fills the rows once from a single
 * union query. Each creditor group has a heading row, one row per paid title or per check without
 * titles, and a subtotal row. A grand total closes the list. Each row's seven texts follow the
 * column order set in the constructor.
 */
#include "printing/checks/issued_checks_report.h"

#include <QStringList>

#include "platform/db/query.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"

namespace banking::printing::checks {

using text::Decimal;

namespace {

QString valor(const Decimal& v) {
  return text::FormatFloat(QStringLiteral("###,###,##0.00"), v);
}

}  // namespace

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(db::Database& database, QList<qint64> movimentos,
                                             QString nomeBanco)
    : db_(database), movimentos_(std::move(movimentos)) {
  QRLabel1 = QStringLiteral("Relação Cheques Emitidos");
  headings = {QStringLiteral("Banco: ") + nomeBanco};
  // Only the account code and value columns are set to right alignment, and each width is given
  // per column.
  columns = {{QStringLiteral("Cta. Contabil"), 24, report::Align::Right},
             {QStringLiteral("No. Título"), 18},
             {QStringLiteral("No. Tit. Banco"), 25},
             {QStringLiteral("Data"), 19},
             {QStringLiteral("Cheque"), 16},
             {QStringLiteral("Favorecido"), 66},
             {QStringLiteral("Valor"), 22, report::Align::Right}};
  pointSize = 8;
  // This list has no company footer nor print time; the page number stays.
  footerText.clear();
  printedAtText.clear();
  emptyText = QStringLiteral("Nenhum cheque foi selecionado.");
}

void TF_Rel_Cheque_Emitido::beforePrint() {
  // The base step runs on every call. The flag below keeps the query and the rows from being built
  // again, so a second preview or print reuses the first rows.
  TF_Relatorio_Default::beforePrint();
  if (carregado_) return;
  carregado_ = true;
  rows.clear();
  // With no movements the rows stay empty and the report shows emptyText. Returning here also
  // avoids writing an empty "IN ()" list, which SQL rejects.
  if (movimentos_.isEmpty()) return;

  // The key list is made of integers only.
  QStringList chaves;
  for (qint64 m : movimentos_) chaves << QString::number(m);
  // For example, keys {12, 40} become "12,40", and that text goes into both IN lists.
  const QString lista = chaves.join(QLatin1Char(','));
  // The first select gives one row per title payment of the movements, taking account, name and
  // code from the customer when the title has one and from the supplier otherwise. The second
  // select gives one row per movement that has no payment with a title key above 0, using account
  // '0', code 0 and the payee as the name.
  db::Query q(
      db_,
      {
          QStringLiteral("SELECT movimento.documento, "),
          QStringLiteral(
              "       CASE WHEN Titulo.codigo_cliente IS NULL THEN Fornecedor.Codigo_Conta_Contabil "
              "ELSE Cliente.Codigo_conta_contabil END Codigo_conta_contabil, "),
          QStringLiteral("       CASE WHEN Titulo.Codigo_Cliente IS NOT NULL THEN Cliente.razao_social "
                         "ELSE Fornecedor.Razao_Social END RAZAO_SOCIAL_FORNECEDOR, "),
          QStringLiteral("       CASE WHEN Titulo.Codigo_Cliente IS NOT NULL THEN Titulo.codigo_cliente "
                         "ELSE Titulo.Codigo_Fornecedor END Codigo_Fornecedor, "),
          QStringLiteral(
              "       movimento.nominal, Pagamento.Valor_Liquido valor, Titulo.Sequencial_Titulo_Pagar, "),
          QStringLiteral("       Titulo.Numero_Titulo, Titulo.Numero_Titulo_Banco, Titulo.Data_Vencimento, "
                         "Movimento.Data "),
          QStringLiteral("  FROM ZELQA_FIN.Movimento_Bancario Movimento "),
          QStringLiteral(
              "  JOIN ZELQA_FIN.Pagamento_Titulo Pagamento ON Movimento.Sequencial_Movimento_Bancario = "
              "Pagamento.Sequencial_Movimento_Bancario "),
          QStringLiteral("  JOIN ZELQA_FIN.Titulo_Pagar Titulo ON Pagamento.Sequencial_Titulo_Pagar = "
                         "Titulo.Sequencial_Titulo_Pagar "),
          QStringLiteral("  LEFT JOIN ZELQA_MAT.Fornecedor Fornecedor ON Titulo.Codigo_Fornecedor = "
                         "Fornecedor.Codigo_Fornecedor "),
          QStringLiteral(
              "  LEFT JOIN ZELQA_FIN.Cliente Cliente ON Titulo.Codigo_Cliente = Cliente.Codigo_Cliente "),
          QStringLiteral(" WHERE Movimento.Sequencial_Movimento_Bancario IN (") + lista +
              QStringLiteral(") "),
          QStringLiteral("UNION ALL "),
          QStringLiteral("SELECT movimento.documento, '0' Codigo_Conta_Contabil, Movimento.Nominal "
                         "RAZAO_SOCIAL_FORNECEDOR, 0 Codigo_Fornecedor, "),
          QStringLiteral("       movimento.nominal, movimento.Valor valor, 0 Sequencial_Titulo_Pagar, "),
          QStringLiteral("       CAST(NULL AS VARCHAR(30)) Numero_Titulo, CAST(NULL AS VARCHAR(30)) "
                         "Numero_Titulo_Banco, "),
          QStringLiteral("       CAST(NULL AS DATE) Data_Vencimento, Movimento.Data "),
          QStringLiteral("  FROM ZELQA_FIN.Movimento_Bancario Movimento "),
          QStringLiteral(" WHERE NOT EXISTS (SELECT P.Valor_Liquido FROM ZELQA_FIN.Pagamento_Titulo P "),
          QStringLiteral("                    WHERE P.Sequencial_Movimento_Bancario = "
                         "Movimento.Sequencial_Movimento_Bancario AND P.Sequencial_Titulo_Pagar > 0) "),
          QStringLiteral("   AND Movimento.Sequencial_Movimento_Bancario IN (") + lista +
              QStringLiteral(") "),
          // Data, Codigo_Fornecedor, documento: positions in the select list, as a union orders.
          QStringLiteral("ORDER BY 11, 4, 1"),
      });
  q.open();

  Decimal total;
  Decimal subtotal;
  QString grupo;
  bool primeiro = true;
  // Writes the current subtotal in the Favorecido column. It has to run before the subtotal is
  // reset for the next group.
  auto fecharGrupo = [&] {
    rows.append({QString(), QString(), QString(), QString(), QString(), QStringLiteral("Total do fornecedor"),
                 valor(subtotal)});
  };
  for (; !q.eof(); q.next()) {
    // The group key joins the code and the name, so checks without titles (code 0) split by payee:
    // payees A and B give "0|A" and "0|B".
    const QString codigo = q.text(QStringLiteral("Codigo_Fornecedor")) + QLatin1Char('|') +
                           q.text(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    // A group is a run of consecutive rows in query order. Because the order is by date first, a
    // creditor whose rows on two dates are separated by another creditor's rows gets two groups.
    if (primeiro || codigo != grupo) {
      if (!primeiro) fecharGrupo();
      rows.append({QStringLiteral("Fornecedor"), QString(), QString(), QString(), QString(),
                   q.text(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")), QString()});
      grupo = codigo;
      subtotal = Decimal();
      primeiro = false;
    }
    // Each value is added as a Decimal to both the group subtotal and the grand total.
    const Decimal v = Decimal::fromVariant(q.value(QStringLiteral("valor")));
    subtotal += v;
    total += v;
    // The Data column shows the movement's date and the Favorecido column shows the check's
    // nominal.
    rows.append({q.text(QStringLiteral("Codigo_conta_contabil")), q.text(QStringLiteral("Numero_Titulo")),
                 q.text(QStringLiteral("Numero_Titulo_Banco")),
                 text::DateToStr(q.date(QStringLiteral("Data"))), q.text(QStringLiteral("documento")),
                 q.text(QStringLiteral("nominal")), valor(v)});
  }
  // If primeiro is still true, the query returned no rows, so neither a subtotal nor a grand total
  // is written.
  if (!primeiro) {
    fecharGrupo();
    rows.append(
        {QString(), QString(), QString(), QString(), QString(), QStringLiteral("Total geral"), valor(total)});
  }
}

}  // namespace banking::printing::checks

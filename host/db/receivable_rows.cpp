/*
 * Reads the session company's unsettled receivables into memory when the row set is opened, and
 * provides helpers for the next boleto number and for parsing key lists. load builds the statement
 * line by line and picks its filter from the selection. It turns named parameters into positional
 * ones through db::ParsedSql and binds them. It then copies the driver's column names and every
 * row, converting the date columns through db::storedDate. missingKeys is meaningful only after
 * open, when the rows are there to compare against.
 */
#include "host/db/receivable_rows.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::host {

namespace {

// The billing address column when the customer has a billing street, else the main address column.
QString billing(const QString& billingColumn, const QString& mainColumn, const QString& alias) {
  // The test is always the billing street. A customer with a billing street but no billing
  // district therefore gets a null BAIRRO, not the main one.
  return QStringLiteral("       CASE WHEN COALESCE(C.ENDERECO_COBRANCA, '') <> '' THEN %1 ELSE %2 END AS %3,")
      .arg(billingColumn, mainColumn, alias);
}

// Matched ignoring case against the result's column names; their non-null values are converted
// through db::storedDate.
const QStringList kDateColumns{QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_EMISSAO"),
                               QStringLiteral("DATA_DESCONTO")};

// Turns a failed exec into DbError with the driver's message.
void run(QSqlQuery& q) {
  if (!q.exec()) throw DbError(q.lastError().text());
}

}  // namespace

void ReceivableRowSet::load() {
  // The first boleto number is a bound parameter selected as a column, so every row carries the
  // same value.
  QStringList sql{
      QStringLiteral("SELECT :numero_primeiro_boleto AS numero_primeiro_boleto,"),
      QStringLiteral(
          "       T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
      QStringLiteral("       T.VALOR, T.MORA_DIARIA, T.PERCENTUAL_MORA_DIARIA / 100.0 AS MORA,"),
      QStringLiteral("       T.DESCONTO AS VALOR_DESCONTO, T.DATA_DESCONTO,"),
      QStringLiteral(
          "       EC.VALOR_MINIMO_BOLETO, EC.TAXA_ADICIONAL, EC.OBSERVACAO AS observacao_especie,"),
      QStringLiteral("       E.CGC AS CNPJ,"),
      QStringLiteral(
          "       COALESCE(C.RAZAO_SOCIAL, '') || ', ' || COALESCE(C.CGC, '') AS NOME_CGC_CLIENTE,"),
      QStringLiteral("       C.RAZAO_SOCIAL, C.CGC AS CNPJ_CLIENTE,"),
      billing(QStringLiteral("TRIM(C.ENDERECO_COBRANCA || ' ' || COALESCE(C.NUMERO_COBRANCA, ''))"),
              QStringLiteral("TRIM(COALESCE(C.ENDERECO, '') || ' ' || COALESCE(C.NUMERO, ''))"),
              QStringLiteral("ENDERECO")),
      billing(QStringLiteral("C.BAIRRO_COBRANCA"), QStringLiteral("C.BAIRRO"), QStringLiteral("BAIRRO")),
      billing(QStringLiteral("C.CEP_COBRANCA"), QStringLiteral("C.CEP"), QStringLiteral("CEP")),
      billing(QStringLiteral("C.CIDADE_COBRANCA"), QStringLiteral("C.CIDADE"), QStringLiteral("CIDADE")),
      billing(QStringLiteral("C.UF_COBRANCA"), QStringLiteral("C.UF"), QStringLiteral("UF")),
      QStringLiteral(
          "       T.CODIGO_CLIENTE || '/' || COALESCE(CAST(T.CODIGO_REPRESENTANTE AS VARCHAR(10)), '') "
          "AS CODIGO_CLIENTE_REPRESENTANTE,"),
      QStringLiteral("       T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE"),
      QStringLiteral("  FROM ZELQA_FIN.TITULO_RECEBER T"),
      QStringLiteral("  LEFT JOIN ZELQA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
      QStringLiteral(
          "  LEFT JOIN ZELQA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
      QStringLiteral("  LEFT JOIN ZELQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
      QStringLiteral(" WHERE T.CODIGO_EMPRESA = get_empresa()"),
      QStringLiteral("   AND T.DATA_BAIXA IS NULL"),
  };
  // One bound parameter per key: the keys never become part of the statement's text.
  QStringList placeholders;
  // Names :k0, :k1, ...; the digits are the key's index in selection_.keys, which the binding loop
  // reads back.
  for (int i = 0; i < selection_.keys.size(); ++i) placeholders << QStringLiteral(":k%1").arg(i);
  // Without keys, only receivables whose SITUACAO is 'A' are read. With keys, SITUACAO is not
  // tested, so a receivable whose boleto was already printed is read again when asked for by key.
  if (selection_.keys.isEmpty())
    sql << QStringLiteral("   AND T.SITUACAO = 'A'");
  else
    sql << QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER IN (%1)")
               .arg(placeholders.join(QStringLiteral(", ")));
  sql << QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER");

  // Binding follows parameterOrder, matching the positional marks of the parsed text.
  const db::ParsedSql parsed = db::ParsedSql::parse(sql.join(QLatin1Char('\n')));
  QSqlQuery q(db_);
  if (!q.prepare(parsed.positional)) throw DbError(q.lastError().text());
  for (const QString& name : parsed.parameterOrder) {
    if (name == QLatin1String("numero_primeiro_boleto"))
      q.addBindValue(selection_.firstNumber);
    else
      q.addBindValue(selection_.keys.at(name.mid(1).toInt()));
  }
  run(q);

  // Columns come from the result record, so their names are the ones the driver reports;
  // setColumns also drops any earlier rows.
  const QSqlRecord record = q.record();
  QStringList columns;
  for (int i = 0; i < record.count(); ++i) columns << record.fieldName(i);
  setColumns(columns);
  while (q.next()) {
    QVariantList row;
    for (int i = 0; i < record.count(); ++i) {
      const QVariant value = q.value(i);
      row << (kDateColumns.contains(columns[i], Qt::CaseInsensitive) && !value.isNull()
                  ? QVariant(db::storedDate(value))
                  : value);
    }
    addRow(row);
  }
}

// Before open there are no rows, so every asked-for key is reported.
QList<qint64> ReceivableRowSet::missingKeys() const {
  QSet<qint64> found;
  for (int row = 0; row < rowCount(); ++row)
    found.insert(value(row, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong());
  QList<qint64> missing;
  for (qint64 key : selection_.keys)
    if (!found.contains(key)) missing << key;
  return missing;
}

// Values that are not 1 to 15 digits after trimming are skipped, and 15 digits always fit in
// qint64. For "000123", "A45" and " 99 " the highest is 123, so the result is 124.
qint64 nextBoletoNumber(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.prepare(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZELQA_FIN.TITULO_RECEBER "
                                "WHERE CODIGO_EMPRESA = get_empresa() AND NUMERO_TITULO_BANCO IS NOT NULL")))
    throw DbError(q.lastError().text());
  run(q);
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
  qint64 highest = 0;
  while (q.next()) {
    const QString number = q.value(0).toString().trimmed();
    if (digits.match(number).hasMatch()) highest = std::max(highest, number.toLongLong());
  }
  return highest + 1;
}

// "5, 12,5" gives {5, 12} and "007" gives 7. "0" is rejected, and so are an empty entry and a
// trailing comma as in "5,", since the empty part fails the pattern.
QList<qint64> parseReceivableKeys(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
  QList<qint64> keys;
  for (const QString& part : text.split(QLatin1Char(','))) {
    const QString key = part.trimmed();
    if (!digits.match(key).hasMatch() || key.toLongLong() == 0)
      throw Error(QStringLiteral("Chave de título a receber inválida: \"%1\".").arg(key));
    if (!keys.contains(key.toLongLong())) keys << key.toLongLong();
  }
  return keys;
}

}  // namespace banking::host

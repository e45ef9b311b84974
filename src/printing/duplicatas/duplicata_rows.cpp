/*
 * Reads typed values from the current row of a db::Query and marks a printed duplicata. vazio
 * treats an invalid value, a null and whitespace-only text as empty, so dataDe, valorDe and
 * chaveDe agree on what is missing. chaveDe builds on valorDe, so a key column holding non-numeric
 * text throws rather than giving 0.
 */
#include "printing/duplicatas/duplicata_rows.h"

#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::printing::duplicatas {

namespace {

bool vazio(const QVariant& v) {
  return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

}  // namespace

QDate dataDe(const db::Query& q, const QString& coluna) {
  const QVariant v = q.value(coluna);
  return vazio(v) ? QDate() : db::storedDate(v);
}

std::optional<text::Decimal> valorDe(const db::Query& q, const QString& coluna) {
  const QVariant v = q.value(coluna);
  if (vazio(v)) return std::nullopt;
  // Text columns are trimmed and parsed; numeric types go straight to Decimal::fromVariant.
  if (v.typeId() == QMetaType::QString) {
    const std::optional<text::Decimal> numero = text::Decimal::parse(v.toString().trimmed());
    if (!numero)
      throw Error(QStringLiteral("Duplicatas: o valor \"%1\" da coluna %2 não é um número.")
                      .arg(v.toString(), coluna));
    return numero;
  }
  return text::Decimal::fromVariant(v);
}

qint64 chaveDe(const db::Query& q, const QString& coluna) {
  const std::optional<text::Decimal> v = valorDe(q, coluna);
  // Fractions are dropped toward zero, e.g. 12.9 gives 12 and -12.9 gives -12; null or blank gives
  // 0.
  return v ? v->roundedInteger(text::Rounding::TowardZero) : 0;
}

void Marcar_Duplicata(db::Database& db, qint64 sequencialTituloReceber) {
  db::Query q(db, {QStringLiteral("UPDATE zelqa_fin.titulo_receber"),
                   QStringLiteral("   SET situacao_duplicata = 'I'"),
                   QStringLiteral(" WHERE sequencial_titulo_receber = :p_sequencial_titulo_receber "),
                   QStringLiteral("   AND situacao_duplicata = 'G'")});
  q.bind(QStringLiteral("p_sequencial_titulo_receber"), sequencialTituloReceber);
  q.execute();
}

}  // namespace banking::printing::duplicatas

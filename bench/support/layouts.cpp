/*
 * Finds a layout by its command-line name, or null, and points its bank's row at the layout's
 * generator, reader and file layout.
 */
#include "layouts.h"

#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::bench {

const Layout* layoutNamed(const QString& name) {
  for (const Layout* layout : kLayouts)
    if (name == QLatin1String(layout->name)) return layout;
  return nullptr;
}

void useLayout(QSqlDatabase& db, const Layout& layout) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "UPDATE zelqa_fin.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = ?, RETORNO_PAGAMENTO_ELETRONICO = ?, "
      "LEIAUTE_PAGFOR = ? WHERE CODIGO_BANCO = ?"));
  q.addBindValue(QString::fromLatin1(layout.generator));
  q.addBindValue(QString::fromLatin1(layout.reader));
  q.addBindValue(QString::fromLatin1(layout.fileLayout));
  q.addBindValue(layout.bank);
  if (!q.exec()) throw DbError(q.lastError().text());
  // A bank code with no row updates nothing, which raises Error instead of leaving the benchmark
  // on the old layout.
  if (q.numRowsAffected() != 1) throw Error(QStringLiteral("no row for bank %1").arg(layout.bank));
}

}  // namespace banking::bench

#include "host/db/payment_folders.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "platform/error.h"

namespace banking::host {

namespace {

// Every value of the column that is `from` or a folder inside it moves to the same place under `to`, and
// that folder is created (an account may keep its files in a folder of its own, such as remessa/bradesco/).
void move(QSqlDatabase& db, const char* column, const QString& from, const QString& to) {
  const QString name = QString::fromLatin1(column);
  QSqlQuery values(db);
  if (!values.exec(
          QStringLiteral("SELECT DISTINCT %1 FROM zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO").arg(name)))
    throw DbError(values.lastError().text());
  QStringList moved;
  while (values.next()) {
    const QString value = values.value(0).toString();
    if (value.startsWith(from)) moved << value;
  }
  for (const QString& value : moved) {
    const QString target = to + value.mid(from.size());
    if (!QDir().mkpath(target)) throw Error(QStringLiteral("Não foi possível criar a pasta %1.").arg(target));
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET %1 = ? WHERE %1 = ?").arg(name));
    q.addBindValue(target);
    q.addBindValue(value);
    if (!q.exec()) throw DbError(q.lastError().text());
  }
}

}  // namespace

QString placeDemoPaymentFolders(QSqlDatabase& db, const QString& location) {
  const QString base = QDir(location).absolutePath() + QLatin1Char('/');
  const QString remessa = base + QStringLiteral("remessa/");
  const QString retorno = base + QStringLiteral("retorno/");
  for (const QString& folder : {remessa, retorno})
    if (!QDir().mkpath(folder)) throw Error(QStringLiteral("Não foi possível criar a pasta %1.").arg(folder));
  const QString demo = QString::fromLatin1(kDemoPaymentFolder);
  move(db, "DIRETORIO_ARQUIVO_REMESSA", demo + QStringLiteral("remessa/"), remessa);
  move(db, "DIRETORIO_ARQUIVO_RETORNO", demo + QStringLiteral("retorno/"), retorno);
  return remessa;
}

}  // namespace banking::host

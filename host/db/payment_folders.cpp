#include "host/db/payment_folders.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::host {

namespace {

void move(QSqlDatabase& db, const char* column, const QString& from, const QString& to) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("UPDATE zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO SET %1 = ? WHERE %1 = ?")
                .arg(QString::fromLatin1(column)));
  q.addBindValue(to);
  q.addBindValue(from);
  if (!q.exec()) throw DbError(q.lastError().text());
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

/*
 * Finds the bank's return-file reader. It reads the export name stored on the bank's row and
 * rejects a name outside the ex_processar_retorno_ family. It then asks the resolver for that
 * export and casts it to the reader's function type. Each failure raises Error, or DbError for a
 * failed query, with a message for the user.
 */
#include "host/screens/return_reader_resolution.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/error.h"

namespace banking::host {

bool isReturnReaderName(const QString& name) {
  // Anchored at both ends and lower-case only, so upper-case names or trailing text fail; the
  // expression is compiled once.
  static const QRegularExpression family(QStringLiteral("^ex_processar_retorno_[a-z0-9_]+$"));
  return family.match(name).hasMatch();
}

ProcessarRetornoFn resolveReturnReader(QSqlDatabase& db, qint64 codigoBanco, const ExportResolver& resolve) {
  QSqlQuery q(db);
  q.prepare(
      QStringLiteral("SELECT /*PRG# 3756*/ TRIM(RETORNO_PAGAMENTO_ELETRONICO) RETORNO_PAGAMENTO_ELETRONICO\n"
                     "  FROM zelqa_fin.banco\n"
                     " WHERE codigo_banco = :codigo_banco"));
  q.bindValue(QStringLiteral(":codigo_banco"), codigoBanco);
  if (!q.exec()) throw DbError(q.lastError().text());
  if (!q.next()) throw Error(QStringLiteral("Banco %1 não cadastrado.").arg(codigoBanco));
  // TRIM in the query keeps padding stored in the column from failing the family check.
  const QString name = q.value(0).toString();
  if (name.isEmpty())
    throw Error(QStringLiteral("O banco %1 não tem leitor de arquivo retorno cadastrado.").arg(codigoBanco));
  if (!isReturnReaderName(name))
    throw Error(
        QStringLiteral("O leitor de arquivo retorno \"%1\" cadastrado para o banco %2 não é um leitor "
                       "de arquivo retorno.")
            .arg(name)
            .arg(codigoBanco));
  // Only a name that passed the check reaches the resolver; an empty resolver counts as a missing
  // export.
  const QFunctionPointer reader = resolve ? resolve(name.toLatin1().constData()) : nullptr;
  if (!reader)
    throw Error(
        QStringLiteral("O módulo bancário não tem o leitor de arquivo retorno \"%1\" cadastrado para o "
                       "banco %2.")
            .arg(name)
            .arg(codigoBanco));
  return reinterpret_cast<ProcessarRetornoFn>(reader);
}

}  // namespace banking::host

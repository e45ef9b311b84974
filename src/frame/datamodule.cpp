/*
 * Wraps the module's connection Database1. The constructor registers afterConnect, which prepares
 * every connection Database1 opens by itself: the application role, the NLS settings and the
 * company. Each helper runs one short query on Database1 and turns a missing row or a null value
 * into a default result.
 */
#include "frame/datamodule.h"

#include <QRegularExpression>

#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/settings.h"
#include "platform/text/padding.h"

namespace banking::frame {

TDataModule_Library::TDataModule_Library() {
  Database1.setAfterConnect(&TDataModule_Library::afterConnect);
}

void TDataModule_Library::afterConnect(db::Database& database) {
  // Step 1, the application role. The embedded database has no roles; PostgreSQL grants the role by
  // membership; Oracle wants the role's secret, a deployment setting (never part of the module), spliced
  // only after checking that it is a plain identifier and never shown or logged.
  const QString driver = database.connection().driverName();
  if (driver == QLatin1String("QPSQL")) {
    db::Query(database, {QStringLiteral("SET ROLE ZELQA_USER")}).execute();
  } else if (driver == QLatin1String("QOCI")) {
    const QString secret = setting(QStringLiteral("role_secret"));
    // Accepts a letter followed by at most 29 letters, digits, _, # or $; any other value raises
    // Error before a statement is built, so only such a name goes between the double quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_#$]{0,29}$"));
    if (!plain.match(secret).hasMatch())
      throw Error(
          QStringLiteral("A senha do papel da aplicação (role_secret) não está configurada corretamente."));
    db::Query(database,
              {QStringLiteral("SET ROLE ZELQA_USER IDENTIFIED BY \"") + secret + QStringLiteral("\"")})
        .execute();
  }
  db::Query nls(database, {QStringLiteral("SELECT set_nls_parameters() FROM DUAL")});
  nls.open();
  bool ok = false;
  // A parameter of " 3 " gives company 3; a missing or non-numeric parameter makes toInt fail, and
  // company 1 is used.
  int empresa = database.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toInt(&ok);
  if (!ok) empresa = 1;
  db::Query company(database, {QStringLiteral("SELECT set_empresa(:empresa) FROM DUAL")});
  company.bind(QStringLiteral("empresa"), empresa);
  company.open();
}

QDateTime TDataModule_Library::Data_Servidor() {
  db::Query q(Database1, {QStringLiteral("SELECT sysdate() \"Data\" FROM DUAL")});
  q.open();
  return q.dateTime(QStringLiteral("Data"));
}

int TDataModule_Library::Empresa_Atual() {
  db::Query q(Database1, {QStringLiteral("select get_empresa() EMPRESA from dual")});
  q.open();
  return int(q.integer(QStringLiteral("EMPRESA")));
}

QString TDataModule_Library::Nome_Empresa(int codigo) {
  if (codigo <= 0) return QStringLiteral("<Todas>");
  db::Query q(
      Database1,
      {QStringLiteral("select RAZAO_SOCIAL NOME from ZELQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
  q.bind(QStringLiteral("empresa"), codigo);
  q.open();
  // An unknown code gives an empty string, not "<Todas>".
  return q.eof() ? QString() : text::UpperAZ(q.text(QStringLiteral("NOME")));
}

QImage TDataModule_Library::Logotipo_Empresa() {
  try {
    db::Query q(Database1, {QStringLiteral("SELECT LOGOTIPO FROM ZELQA_FIS.EMPRESA"),
                            QStringLiteral(" WHERE CODIGO_EMPRESA = get_empresa()")});
    q.open();
    // A null LOGOTIPO returns a null image, and bytes QImage cannot decode also give a null image.
    if (q.eof() || q.isNull(QStringLiteral("LOGOTIPO"))) return QImage();
    return QImage::fromData(q.value(QStringLiteral("LOGOTIPO")).toByteArray());
  } catch (...) {
    return QImage();
  }
}

QVariant TDataModule_Library::Valor_Configuracao(const QString& coluna) {
  const QString column = coluna.trimmed().toUpper();
  // The name is trimmed and upper-cased before it is compared with the table's columns, so " abc "
  // is looked up as "ABC".
  if (column.isEmpty() || !Database1.tableColumns(QStringLiteral("ZELQA.CONFIG_ZELQA")).contains(column))
    throw Error(QStringLiteral("Coluna de configuração desconhecida: %1").arg(coluna));
  // The name was checked against the table's own columns above; only then is it part of the statement.
  db::Query q(Database1, {QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ZELQA.CONFIG_ZELQA")});
  q.open();
  // Only the first row is read.
  return q.eof() ? QVariant() : q.value(0);
}

bool TDataModule_Library::Usuario_Envia_Banco() {
  db::Query q(
      Database1,
      {QStringLiteral("SELECT /*PRG# 3613*/ envia_banco FROM ZELQA_FIN.Usuario_Pagamento_Eletronico P"),
       QStringLiteral(" WHERE UPPER(P.Nome) = UPPER(:usuario)")});
  q.bind(QStringLiteral("usuario"), usuario());
  q.open();
  // True only when a row exists and its envia_banco is non-null and equal to 1. An unknown user or
  // any other value gives false. The user name is matched case-insensitively.
  return !q.eof() && !q.isNull(QStringLiteral("envia_banco")) &&
         q.integer(QStringLiteral("envia_banco")) == 1;
}

}  // namespace banking::frame

#include "platform/db/server_store.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include "platform/error.h"

namespace banking::db {

namespace {

const QString kDriver = QStringLiteral("QPSQL");

}  // namespace

PGconn* serverHandle(const QSqlDatabase& db) {
  const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
  // The type is named after the typedef or after the struct, depending on how Qt registered it.
  if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
    return nullptr;
  return *static_cast<PGconn* const*>(v.data());
}

bool isServerLocation(const QString& location) {
  // Any text of the scheme is meant as a URI, and a malformed one is an error rather than a folder name.
  return location.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive) ||
         location.startsWith(QLatin1String("postgres:"), Qt::CaseInsensitive);
}

QString ServerAddress::location() const {
  QString hostPart =
      host.startsWith(QLatin1Char('/')) ? QString::fromLatin1(QUrl::toPercentEncoding(host)) : host;
  // Put together piece by piece: an encoded socket folder holds "%2F", which arg() would take for a marker.
  return QStringLiteral("postgresql://") + hostPart + QLatin1Char(':') + QString::number(port) +
         QLatin1Char('/') + database;
}

std::optional<ServerAddress> parseServerLocation(const QString& location, QString* error) {
  auto fail = [error](const QString& why) -> std::optional<ServerAddress> {
    if (error) *error = why;
    return std::nullopt;
  };
  // scheme://[user@]host[:port]/dbname, each part without the characters that would start another part.
  static const QRegularExpression form(
      QStringLiteral(
          "^postgres(?:ql)?://(?:([^:@/?#]+)(:[^@/?#]*)?@)?([^:@/?#]+)(?::([0-9]{1,5}))?/([^/?#]+)$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(location.trimmed());
  if (!m.hasMatch())
    return fail(
        QStringLiteral("URI do servidor inválida: use postgresql://[usuário@]servidor[:porta]/banco."));
  if (m.capturedLength(2) > 0)
    return fail(QStringLiteral("A URI do servidor não pode conter a senha: use PGPASSWORD ou ~/.pgpass."));
  ServerAddress address;
  address.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
  address.host = QUrl::fromPercentEncoding(m.captured(3).toUtf8());
  address.database = QUrl::fromPercentEncoding(m.captured(5).toUtf8());
  if (m.capturedLength(4) > 0) {
    const int port = m.captured(4).toInt();
    if (port < 1 || port > 65535) return fail(QStringLiteral("Porta do servidor inválida: %1.").arg(port));
    address.port = port;
  }
  return address;
}

QSqlDatabase openServer(const QString& connectionName, const ServerAddress& address, const QString& user,
                        const QString& password) {
  QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connectionName);
  if (!db.isValid()) {
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(QStringLiteral(
        "O driver do servidor PostgreSQL (QPSQL) não está instalado (pacote libqt6sql6-psql)."));
  }
  db.setHostName(address.host);
  db.setPort(address.port);
  db.setDatabaseName(address.database);
  const QString login = user.isEmpty() ? address.user : user;
  if (!login.isEmpty()) db.setUserName(login.toLower());
  // Unset, the client library reads PGPASSWORD or ~/.pgpass itself.
  if (!password.isEmpty()) db.setPassword(password);
  db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=banking"));
  if (!db.open()) {
    const QString message = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(QStringLiteral("Não foi possível conectar ao servidor ") + address.location() +
                  QStringLiteral(": ") + message.trimmed());
  }
  // Dates as the embedded engine writes them, unqualified names in the public schema (DUAL, functions)
  // text exchanged as UTF-8, and the server's notices kept off the user's screen. No compiling of statements
  // to machine code: the remessa batch statement carries a hundred expressions, and compiling them took
  // longer (3.5 s) than running the statement over 100,000 payments.
  const QString failure = [&db]() -> QString {
    QSqlQuery q(db);
    for (const char* statement :
         {"SET datestyle TO ISO, YMD", "SET search_path TO public", "SET client_encoding TO 'UTF8'",
          "SET client_min_messages TO WARNING", "SET jit TO off"})
      if (!q.exec(QString::fromLatin1(statement))) return q.lastError().text();
    return QString();
  }();
  if (!failure.isEmpty()) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(failure);
  }
  return db;
}

std::optional<ServerAddress> serverAddress(const QSqlDatabase& db) {
  if (db.driverName() != kDriver) return std::nullopt;
  ServerAddress address;
  address.host = db.hostName();
  address.port = db.port() > 0 ? db.port() : 5432;
  address.database = db.databaseName();
  address.user = db.userName();
  return address;
}

bool serverInTransaction(const QSqlDatabase& db) {
  PGconn* handle = serverHandle(db);
  if (!handle) return false;
  const PGTransactionStatusType status = PQtransactionStatus(handle);
  return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

QString scramVerifier(const QSqlDatabase& db, const QString& role, const QString& password) {
  PGconn* handle = serverHandle(db);
  if (!handle) throw DbError(QStringLiteral("A conexão não é de um servidor."));
  char* verifier = PQencryptPasswordConn(handle, password.toUtf8().constData(), role.toUtf8().constData(),
                                         "scram-sha-256");
  if (!verifier)
    throw DbError(QStringLiteral("Não foi possível cifrar a senha: %1")
                      .arg(QString::fromUtf8(PQerrorMessage(handle)).trimmed()));
  const QString result = QString::fromUtf8(verifier);
  PQfreemem(verifier);
  return result;
}

bool isServer(const QSqlDatabase& db) {
  return db.driverName() == kDriver;
}

}  // namespace banking::db

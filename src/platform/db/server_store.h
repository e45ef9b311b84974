#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

struct pg_conn;

namespace banking::db {

// A database server reached through a connection URI, postgresql://[user@]host[:port]/dbname. The host may
// be a socket folder written percent-encoded (postgresql://%2Frun%2Fpostgresql/banking). A password is never
// part of the URI: the server's client library finds it where it always does (PGPASSWORD, ~/.pgpass).
struct ServerAddress {
  QString user;  // empty: the client library's default (PGUSER, else the login name)
  QString host;
  int port = 5432;
  QString database;

  // The URI again, without user: what the session parameters and messages show.
  QString location() const;
};

// Whether a location names a server (postgresql:// or postgres://) rather than an embedded database folder.
bool isServerLocation(const QString& location);

// Reads a server URI; nullopt with `error` set when it is not one of the form above.
std::optional<ServerAddress> parseServerLocation(const QString& location, QString* error = nullptr);

// Opens a connection to the server as `user` (the URI's user when empty) with `password` (the client
// library's own sources when empty). Raises DbError with the server's reason when the server cannot be
// reached or refuses the login.
QSqlDatabase openServer(const QString& connectionName, const ServerAddress& address, const QString& user = {},
                        const QString& password = {});

// The server address an open server connection was opened to; nullopt for a connection of another engine.
std::optional<ServerAddress> serverAddress(const QSqlDatabase& db);

// Whether the server connection is inside a transaction, whoever opened it.
bool serverInTransaction(const QSqlDatabase& db);

// The SCRAM-SHA-256 verifier of a role's password, computed by the client library, so that the password
// itself never travels to the server or its statement log.
QString scramVerifier(const QSqlDatabase& db, const QString& role, const QString& password);

// Whether a connection is one to a server.
bool isServer(const QSqlDatabase& db);

// The client library's handle of a server connection; null for a connection of another engine.
pg_conn* serverHandle(const QSqlDatabase& db);

}  // namespace banking::db

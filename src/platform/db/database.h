#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace banking::db {

// A database object in the style the module was designed around: it has a name ("Data_Base",
// "Database_Login"), a parameter list of NAME=value lines, and either adopts a connection that the host
// already opened (attachHandle) or connects on its own from its parameters (connect).
//
// Parameters understood when connecting on its own:
//   DRIVER NAME   SQLITE (the embedded database; the default) or POSTGRESQL
//   SERVER NAME   the embedded database folder, memory:NAME, or a server URI postgresql://host[:port]/dbname
//   USER NAME     the database user
//   PASSWORD      that user's password: on the embedded engine checked against the users table
//                 (ZELQA.ALL_USERS), on a server the login as that user's role
class Database {
 public:
  explicit Database(QString databaseName);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& databaseName() const { return databaseName_; }

  const QStringList& params() const { return params_; }
  void setParams(const QStringList& lines) { params_ = lines; }
  // The value of the first line NAME=value whose name matches (case-insensitively); empty when none.
  QString param(const QString& name) const;
  void setParam(const QString& name, const QString& value);

  // Adopts the host's open connection; no after-connect steps run.
  void attachHandle(const QSqlDatabase& handle);
  void detachHandle();

  // Opens a connection of its own from the parameter list, then runs the after-connect steps.
  // Raises DbError when the database cannot be opened or the user name and password do not match.
  void connect();
  // The same, but to the database that `other`'s open connection is on, whatever the parameter list says
  // about engine and location: a login beside the host's session can only reach the host's own database.
  void connectBeside(Database& other);
  void disconnect();
  bool connected() const;

  void setAfterConnect(std::function<void(Database&)> steps) { afterConnect_ = std::move(steps); }

  // The connection every query of this object runs on. Raises DbError when not connected.
  QSqlDatabase& connection();

  bool isEmbedded();
  // Where the open connection is (the embedded database folder, memory:NAME or the server's URI).
  QString location();
  // The column names of a table ("SCHEMA.TABLE"), upper-cased; empty when the table does not exist.
  QStringList tableColumns(const QString& qualifiedTable);

  void startTransaction();
  void commit();
  void rollback();
  bool inTransaction() const { return inTransaction_; }
  // Whether the connection is inside a transaction, the module's own or one its owner (the host) opened.
  bool holdsTransaction();

 private:
  void closeOwn();
  void connectTo(const QString& location);
  void runAfterConnect();

  QString databaseName_;
  QStringList params_;
  QSqlDatabase connection_;
  QString ownConnectionName_;
  std::function<void(Database&)> afterConnect_;
  bool inTransaction_ = false;
};

// Runs statements in one transaction of the database: commits when the scope ends normally, rolls back
// when an exception leaves it.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void commit();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Database& db_;
  bool done_ = false;
};

// Runs statements as one unit whether or not the connection already holds a transaction: inside one (the
// host's or an outer one of the module) it is a savepoint of it, released when the scope ends normally and
// rolled back to when an exception leaves it, and the transaction's owner commits; otherwise it is a
// Transaction of its own.
class SubTransaction {
 public:
  explicit SubTransaction(Database& db);
  ~SubTransaction();
  void commit();
  SubTransaction(const SubTransaction&) = delete;
  SubTransaction& operator=(const SubTransaction&) = delete;

 private:
  void run(const QString& statement);

  Database& db_;
  std::optional<Transaction> own_;
  QString savepoint_;
  bool done_ = false;
};

// The column names of a table ("SCHEMA.TABLE") on a connection of either engine, upper-cased; empty when
// the table does not exist or the name is not a plain qualified name.
QStringList tableColumns(const QSqlDatabase& connection, const QString& qualifiedTable);

// The name under which a connection reaches its own temporary table (CREATE TEMP TABLE), never a
// permanent table of the same name in another schema: "temp.NAME" on the embedded engine, "pg_temp.NAME"
// on PostgreSQL.
QString temporaryTable(const QSqlDatabase& connection, const QString& name);

}  // namespace banking::db

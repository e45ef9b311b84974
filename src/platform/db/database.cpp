/*
 * Wraps a Qt SQL connection that is either adopted from the host or opened by the object itself,
 * and keeps transaction bookkeeping on top of it. connect and connectBeside both lead to
 * connectTo, which picks the engine from the location, checks the user's password the way that
 * engine allows, records the Qt connection name it owns and then runs the after-connect steps.
 * closeOwn removes only that owned name, so an adopted host connection is never closed here.
 * inTransaction_ tracks only transactions begun through startTransaction, while holdsTransaction
 * also asks the engine. Transaction and SubTransaction are scope guards over those calls and over
 * savepoints.
 */
#include "platform/db/database.h"

#include <sqlite3.h>

#include <QAtomicInteger>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/embedded_store.h"
#include "platform/db/password_hash.h"
#include "platform/db/server_store.h"
#include "platform/error.h"

namespace banking::db {

namespace {

// Qt keeps connections in a process-wide registry by name, so each open gets a fresh suffix: two
// opens of "Data_Base" become "Data_Base#0" and "Data_Base#1" and neither replaces the other.
QString uniqueConnectionName(const QString& base) {
  static QAtomicInteger<int> counter;
  return QStringLiteral("%1#%2").arg(base).arg(counter.fetchAndAddRelaxed(1));
}

// Accepts NAME or SCHEMA.NAME made of identifier characters only: ZELQA_FIN.BANCO matches, while
// "a.b.c" or "x;y" do not.
const QRegularExpression& qualifiedName() {
  static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
  return re;
}

}  // namespace

Database::Database(QString databaseName) : databaseName_(std::move(databaseName)) {}

Database::~Database() {
  disconnect();
}

// The first matching line wins, and the value is everything after its first '=', untrimmed, so the
// line "PASSWORD= x=y" yields " x=y".
QString Database::param(const QString& name) const {
  for (const QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    if (line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return QString();
}

// Rewrites the first matching line in place, keeping its position but spelling the name as passed
// here; with no match, a new line is appended.
void Database::setParam(const QString& name, const QString& value) {
  for (QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
      line = name + QLatin1Char('=') + value;
      return;
    }
  }
  params_.append(name + QLatin1Char('=') + value);
}

void Database::attachHandle(const QSqlDatabase& handle) {
  // Any connection this object opened is removed first; the adopted handle gets no owned name, so
  // a later closeOwn leaves it open.
  closeOwn();
  connection_ = handle;
  // The flag described the previous connection, so it is reset.
  inTransaction_ = false;
}

void Database::detachHandle() {
  // Drops only an adopted handle; a connection of its own stays open until disconnect.
  if (ownConnectionName_.isEmpty()) connection_ = QSqlDatabase();
}

void Database::connect() {
  // Disconnecting first means a reconnect never leaves the previous named connection registered.
  disconnect();
  const QString driver = param(QStringLiteral("DRIVER NAME")).trimmed().toUpper();
  // An empty DRIVER NAME is accepted; the value is only validated here, and the engine actually
  // comes from SERVER NAME.
  if (!driver.isEmpty() && driver != QLatin1String("SQLITE") && driver != QLatin1String("POSTGRESQL"))
    throw DbError(QStringLiteral("Driver de banco de dados não suportado: %1").arg(driver));
  // The engine follows from where the database is: a folder is embedded, a URI names a server.
  connectTo(param(QStringLiteral("SERVER NAME")));
}

void Database::connectBeside(Database& other) {
  // Read before disconnect, because `other` may be this same object, whose connection would
  // already be gone; location() also raises DbError when `other` is not connected.
  const QString location = other.location();
  disconnect();
  if (location.isEmpty())
    throw DbError(
        QStringLiteral("%1: o banco de dados da conexão aberta não é conhecido.").arg(databaseName_));
  connectTo(location);
}

void Database::connectTo(const QString& location) {
  const QString name = uniqueConnectionName(databaseName_);
  if (isServerLocation(location)) {
    QString why;
    const std::optional<ServerAddress> address = parseServerLocation(location, &why);
    if (!address) throw DbError(why);
    // A server knows its users: logging in as the user with that password is the check itself.
    const QString user = param(QStringLiteral("USER NAME")).trimmed();
    const QString password = param(QStringLiteral("PASSWORD"));
    // An empty user or password is refused before any login attempt, with the same message a wrong
    // password gets.
    if (user.isEmpty() || password.isEmpty())
      throw DbError(QStringLiteral("ORA-01017: nome de usuário ou senha inválidos; logon negado"));
    connection_ = openServer(name, *address, user, password);
    // Recorded only after openServer returns, so a failed open leaves no owned name to remove.
    ownConnectionName_ = name;
    runAfterConnect();
    return;
  }
  // With create false, the folder and all its schema files must already exist.
  connection_ = openEmbedded(name, location, false);
  ownConnectionName_ = name;

  // The embedded engine has no logins of its own: the user's password is checked against the hash in the
  // users table, which is what logging in as that user means here. The statement is gone before the
  // connection may be removed below.
  const bool valid = [this] {
    QSqlQuery q(connection_);
    q.prepare(QStringLiteral("SELECT PASSWORD_HASH FROM ZELQA.ALL_USERS WHERE UPPER(USERNAME) = UPPER(?)"));
    q.addBindValue(param(QStringLiteral("USER NAME")));
    // A missing user, a failed statement or a hash in an unknown format all count as a wrong
    // password.
    return q.exec() && q.next() && verifyPassword(param(QStringLiteral("PASSWORD")), q.value(0).toString());
  }();
  if (!valid) {
    disconnect();
    throw DbError(QStringLiteral("ORA-01017: nome de usuário ou senha inválidos; logon negado"));
  }
  runAfterConnect();
}

void Database::runAfterConnect() {
  // When the steps throw, the new connection is closed and the exception passes on, so connect
  // never leaves a half-prepared connection open.
  if (afterConnect_) {
    try {
      afterConnect_(*this);
    } catch (...) {
      disconnect();
      throw;
    }
  }
}

void Database::disconnect() {
  closeOwn();
  connection_ = QSqlDatabase();
  inTransaction_ = false;
}

void Database::closeOwn() {
  // Closes and removes only the Qt connection this object registered; the copy in connection_ is
  // released before removeDatabase so that the name is no longer in use when it is removed.
  if (ownConnectionName_.isEmpty()) return;
  if (connection_.isOpen()) connection_.close();
  connection_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(ownConnectionName_);
  ownConnectionName_.clear();
}

bool Database::connected() const {
  // A default-constructed handle, as left by disconnect or detachHandle, is not valid.
  return connection_.isValid() && connection_.isOpen();
}

QSqlDatabase& Database::connection() {
  if (!connected()) throw DbError(QStringLiteral("%1: não conectado ao banco de dados.").arg(databaseName_));
  return connection_;
}

bool Database::isEmbedded() {
  // Goes through connection(), so it raises DbError when not connected.
  return connection().driverName() == QLatin1String("QSQLITE");
}

QString Database::location() {
  // A server connection yields its URI; otherwise embeddedLocation gives the folder or
  // memory:NAME.
  if (const std::optional<ServerAddress> address = serverAddress(connection())) return address->location();
  return embeddedLocation(connection());
}

bool Database::holdsTransaction() {
  if (inTransaction_) return true;
  // Both engines say whether a transaction is open, whoever opened it.
  if (!isEmbedded()) return serverInTransaction(connection_);
  // SQLite reports autocommit as 0 exactly while a transaction is open on the handle.
  return sqlite3_get_autocommit(embeddedHandle(connection_)) == 0;
}

QStringList Database::tableColumns(const QString& qualifiedTable) {
  return db::tableColumns(connection(), qualifiedTable);
}

QStringList tableColumns(const QSqlDatabase& connection, const QString& qualifiedTable) {
  // A name that fails the pattern returns no columns instead of being sent to the engine.
  if (!qualifiedName().match(qualifiedTable).hasMatch()) return {};
  const int dot = qualifiedTable.indexOf(QLatin1Char('.'));
  // For "ZELQA_FIN.Banco", dot is 9, the table is "banco" and the schema "zelqa_fin"; with no dot,
  // dot is -1 and mid(0) keeps the whole name.
  const QString table = qualifiedTable.mid(dot + 1).toLower();
  QStringList columns;
  QSqlQuery q(connection);
  if (connection.driverName() == QLatin1String("QSQLITE")) {
    // Qt's SQLite driver does not resolve attached schemas; ask the engine directly.
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
    q.addBindValue(table);
    // The embedded schemas are attached under lower-case names, and an unqualified table is looked
    // up in "main".
    q.addBindValue(dot < 0 ? QStringLiteral("main") : qualifiedTable.left(dot).toLower());
  } else {
    q.prepare(
        QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? AND "
                       "table_name = ? ORDER BY ordinal_position"));
    // On the server, an unqualified table is looked up in "public".
    q.addBindValue(dot < 0 ? QStringLiteral("public") : qualifiedTable.left(dot).toLower());
    q.addBindValue(table);
  }
  if (q.exec())
    while (q.next()) columns << q.value(0).toString().toUpper();
  return columns;
}

void Database::startTransaction() {
  // No nesting at this level; SubTransaction covers units inside an open transaction.
  if (inTransaction_) throw DbError(QStringLiteral("Já existe uma transação em andamento."));
  if (!connection().transaction())
    throw DbError(
        QStringLiteral("Não foi possível iniciar a transação: %1").arg(connection_.lastError().text()));
  inTransaction_ = true;
}

void Database::commit() {
  if (!inTransaction_) return;
  // Cleared before committing, so after a failed commit the object is outside any transaction and
  // the guard's later rollback does nothing.
  inTransaction_ = false;
  if (!connection().commit()) {
    // Taken before the rollback, which could replace the last error.
    const QString message = connection_.lastError().text();
    connection_.rollback();
    throw DbError(message);
  }
}

void Database::rollback() {
  if (!inTransaction_) return;
  inTransaction_ = false;
  // After a disconnect, only the flag is cleared.
  if (connected()) connection_.rollback();
}

Transaction::Transaction(Database& db) : db_(db) {
  // Throws when a transaction is already open; the object is then never constructed and its
  // destructor never runs.
  db_.startTransaction();
}

Transaction::~Transaction() {
  // Rolls back unless commit was called.
  if (!done_) db_.rollback();
}

void Transaction::commit() {
  // Set first, so a commit that throws is not followed by another rollback from the destructor.
  done_ = true;
  db_.commit();
}

SubTransaction::SubTransaction(Database& db) : db_(db) {
  // With no transaction open, the unit becomes a Transaction of its own, which handles its own
  // rollback.
  if (!db_.holdsTransaction()) {
    own_.emplace(db_);
    return;
  }
  static QAtomicInteger<int> counter;
  // The counter keeps savepoint names unique across nested units: banking_sub_0, banking_sub_1 and
  // so on.
  savepoint_ = QStringLiteral("banking_sub_%1").arg(counter.fetchAndAddRelaxed(1));
  run(QStringLiteral("SAVEPOINT ") + savepoint_);
}

SubTransaction::~SubTransaction() {
  if (done_ || own_) return;  // a Transaction of its own rolls itself back
  try {
    // Undo this unit's statements only, and leave the enclosing transaction as it was.
    run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
    // ROLLBACK TO keeps the savepoint defined, so it is released afterwards.
    run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
  } catch (...) {
    // Nothing more can be done from a destructor; the owner of the transaction still decides.
  }
}

void SubTransaction::commit() {
  // Set first, so a failing RELEASE is not followed by the destructor's rollback.
  done_ = true;
  if (own_)
    own_->commit();
  else
    run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
}

void SubTransaction::run(const QString& statement) {
  QSqlQuery q(db_.connection());
  if (!q.exec(statement)) throw DbError(QStringLiteral("%1: %2").arg(statement, q.lastError().text()));
}

QString temporaryTable(const QSqlDatabase& connection, const QString& name) {
  // Only the PostgreSQL driver gets pg_temp; every other driver gets the SQLite form.
  if (connection.driverName() == QLatin1String("QPSQL")) return QStringLiteral("pg_temp.") + name;
  return QStringLiteral("temp.") + name;
}

}  // namespace banking::db

#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <optional>

namespace banking::db {

class Database;
class RowCursor;

// The SQL text of a query with its named parameters (":name") turned into positional ones. Parameter names
// are case-insensitive and may repeat; text inside quotes and comments, and "::" casts, are left alone.
struct ParsedSql {
  QString positional;
  QString numbered;            // the same with $1, $2... (the server's own form)
  QStringList parameterOrder;  // lower-case names, one per "?" in order

  static ParsedSql parse(const QString& sql);
};

// The module's query helper: SQL given as lines, parameters bound by name, open (a SELECT, positioned on
// its first row) or execute (a statement that changes data). Every failure raises DbError with the
// driver's message. The query is freed with the object; re-running it with new values reuses the prepared
// statement.
class Query {
 public:
  explicit Query(Database& db);
  Query(Database& db, std::initializer_list<QString> lines);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // A query that reads many rows of many columns (a whole batch): its rows are read through the engine's
  // own interface, each column converted only when it is asked for (RowCursor). The same results.
  void setManyRows(bool manyRows);
  // A many-rows query whose rows come in the order of these columns, put in it as they are read
  // (RowCursor::sort) instead of by the engine: a server sorts wide rows by writing them all out once more,
  // where here only the keys are compared. Texts compare by their characters whatever the server's
  // collation. An empty list (or setManyRows(false)) leaves the order to the statement.
  void setRowOrder(const QStringList& columns);

  void add(const QString& line);
  void setSql(const QStringList& lines);
  const QStringList& sql() const { return lines_; }
  QString text() const { return lines_.join(QLatin1Char('\n')); }

  // Binds a value to every occurrence of :name. A QDate or QDateTime is stored the way the engine keeps
  // dates; a null QVariant binds NULL.
  void bind(const QString& name, const QVariant& value);

  void open();
  int execute();
  void close();

  bool isOpen() const { return open_; }
  bool eof() const { return !hasRow_; }
  bool next();
  // Back on the first row of the open result: without running the statement again where the rows are held
  // (a many-rows query, the server driver's result), by running it again where the driver reads forward
  // only (the embedded engine's).
  void rewind();

  QStringList fieldNames() const;
  bool hasField(const QString& name) const;
  QVariant value(const QString& field) const;
  QVariant value(int index) const;
  bool isNull(const QString& field) const { return value(field).isNull(); }
  QString text(const QString& field) const { return value(field).toString(); }
  qint64 integer(const QString& field) const;
  QDate date(const QString& field) const;
  QDateTime dateTime(const QString& field) const;

 private:
  void prepare();
  int indexOf(const QString& field) const;

  Database& db_;
  QStringList lines_;
  QHash<QString, QVariant> values_;
  std::optional<QSqlQuery> query_;
  std::unique_ptr<RowCursor> cursor_;  // instead of query_, for many rows
  bool manyRows_ = false;
  QStringList rowOrder_;
  ParsedSql parsed_;
  bool prepared_ = false;
  bool direct_ = false;  // run as text, unprepared
  bool open_ = false;
  bool hasRow_ = false;
  mutable QHash<QString, int> fieldIndex_;
};

// Conversions between the engine's stored values and Qt's date types.
QVariant toStoredValue(const QVariant& value);
QDate storedDate(const QVariant& value);
QDateTime storedDateTime(const QVariant& value);

}  // namespace banking::db

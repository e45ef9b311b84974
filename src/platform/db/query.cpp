/*
 * Runs the module's line-based SQL either through a QSqlQuery or, for many-rows queries, through a
 * RowCursor for the connection's engine. prepare() parses the text into both placeholder forms and
 * picks the path; open() gathers the bound values in parameter order, turns dates into stored text
 * and lands on the first row, sorting through the cursor when a row order is set. next(),
 * rewind(), value() and close() share open_ and hasRow_, so reading with no current row raises
 * DbError. Setters that change the statement clear prepared_, so the next open() prepares again.
 */
#include "platform/db/query.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/database.h"
#include "platform/db/embedded_store.h"
#include "platform/db/pg_cursor.h"
#include "platform/db/server_store.h"
#include "platform/db/sqlite_cursor.h"
#include "platform/error.h"

namespace banking::db {

// Walks the text once. Quoted text, comments and "::" casts are copied into both forms unchanged,
// and each ":name" becomes "?" in one form and "$k" in the other, where k counts the parameters
// seen so far. Example: "a = :x or b = :X" gives "a = ? or b = ?" and "a = $1 or b = $2", with the
// order x, x.
ParsedSql ParsedSql::parse(const QString& sql) {
  ParsedSql out;
  out.positional.reserve(sql.size());
  out.numbered.reserve(sql.size());
  auto copy = [&out](const QString& text) {
    out.positional += text;
    out.numbered += text;
  };
  const int n = int(sql.size());
  auto isNameStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
  auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  for (int i = 0; i < n;) {
    const QChar c = sql[i];
    // A quote left unclosed runs to the end of the text. A doubled quote such as 'it''s' is copied
    // as two quoted pieces, 'it' and 's', so it still comes through whole.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      const int end = sql.indexOf(c, i + 1);
      const int stop = end < 0 ? n : end + 1;
      copy(sql.mid(i, stop - i));
      i = stop;
    } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      // The comment stops before its newline, which the last branch then copies.
      int end = sql.indexOf(QLatin1Char('\n'), i);
      if (end < 0) end = n;
      copy(sql.mid(i, end - i));
      i = end;
    } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
      const int end = sql.indexOf(QLatin1String("*/"), i + 2);
      const int stop = end < 0 ? n : end + 2;
      copy(sql.mid(i, stop - i));
      i = stop;
    } else if (c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
      copy(QStringLiteral("::"));
      i += 2;
    } else if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql[i + 1])) {
      int j = i + 1;
      while (j < n && isNameChar(sql[j])) ++j;
      // Names are lower-cased, as bind() lower-cases its keys, so any spelling of a name matches.
      out.parameterOrder << sql.mid(i + 1, j - i - 1).toLower();
      out.positional += QLatin1Char('?');
      out.numbered += QLatin1Char('$') + QString::number(out.parameterOrder.size());
      i = j;
    } else {
      out.positional += c;
      out.numbered += c;
      ++i;
    }
  }
  return out;
}

// A QDate becomes "yyyy-MM-dd" text and a QDateTime "yyyy-MM-dd HH:mm:ss"; a null and every other
// type pass through unchanged.
QVariant toStoredValue(const QVariant& value) {
  if (value.isNull()) return value;
  switch (value.typeId()) {
    case QMetaType::QDate:
      return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
      return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
      return value;
  }
}

QDate storedDate(const QVariant& value) {
  if (value.isNull()) return QDate();
  if (value.typeId() == QMetaType::QDate) return value.toDate();
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
  // Other values are read as text, and only the first 10 characters are parsed, so a stored
  // timestamp still yields its date. Text in another form gives an invalid QDate.
  return QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime storedDateTime(const QVariant& value) {
  if (value.isNull()) return QDateTime();
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
  if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
  const QString text = value.toString();
  // The full timestamp is tried first, then a date alone at midnight; text that fits neither gives
  // an invalid QDateTime.
  QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}

Query::Query(Database& db) : db_(db) {}

Query::Query(Database& db, std::initializer_list<QString> lines) : db_(db), lines_(lines) {}

Query::~Query() = default;

void Query::setManyRows(bool manyRows) {
  close();
  manyRows_ = manyRows;
  if (!manyRows) rowOrder_.clear();  // only a many-rows query puts its rows in an order
  prepared_ = false;
}

void Query::setRowOrder(const QStringList& columns) {
  if (columns == rowOrder_) return;
  close();
  rowOrder_ = columns;
  // A non-empty order turns manyRows_ on, since only a cursor sorts rows here.
  if (!columns.isEmpty()) manyRows_ = true;
  prepared_ = false;
}

void Query::add(const QString& line) {
  lines_ << line;
  prepared_ = false;
}

void Query::setSql(const QStringList& lines) {
  close();
  lines_ = lines;
  prepared_ = false;
}

void Query::bind(const QString& name, const QVariant& value) {
  values_.insert(name.toLower(), value);
}

void Query::prepare() {
  // The preparation is kept only while a statement object exists. close() drops the cursor and
  // clears prepared_, so a many-rows query is built again on every open().
  if (prepared_ && (query_ || cursor_)) return;
  parsed_ = ParsedSql::parse(text());
  query_.reset();
  cursor_.reset();
  // The engine is chosen by driver name: QPSQL gets a PgCursor with $n placeholders, and any other
  // driver gets a SqliteCursor with "?".
  const bool server = db_.connection().driverName() == QLatin1String("QPSQL");
  if (manyRows_) {
    if (server)
      cursor_ = std::make_unique<PgCursor>(serverHandle(db_.connection()), parsed_.numbered);
    else
      cursor_ = std::make_unique<SqliteCursor>(embeddedHandle(db_.connection()), parsed_.positional);
    prepared_ = true;
    return;
  }
  query_.emplace(db_.connection());
  // The server driver streams a forward-only result row by row and loses it when another statement runs on
  // the connection before the end, as the module's nested queries do: there the whole result is fetched.
  query_->setForwardOnly(!server);
  // A server prepares only queries and data changes, never other statements (SET ROLE, DDL): a statement
  // without parameters runs as it stands there.
  direct_ = server && parsed_.parameterOrder.isEmpty();
  // A direct statement is not prepared here; open() passes its text to exec(), with nothing bound.
  if (!direct_ && !query_->prepare(parsed_.positional)) {
    const QString message = query_->lastError().text();
    query_.reset();
    throw DbError(message);
  }
  prepared_ = true;
}

void Query::open() {
  close();
  prepare();
  QVariantList values;
  // One value is taken per occurrence, so a name used twice is sent twice. An unbound name raises
  // DbError before anything runs, and bound values stay for later opens.
  for (int i = 0; i < parsed_.parameterOrder.size(); ++i) {
    const QString& name = parsed_.parameterOrder[i];
    auto it = values_.constFind(name);
    if (it == values_.constEnd()) throw DbError(QStringLiteral("Parâmetro %1 sem valor.").arg(name));
    values << toStoredValue(*it);
  }
  // Cleared before the sort keys are looked up, so every name resolves against this result's
  // columns.
  fieldIndex_.clear();
  if (cursor_) {
    hasRow_ = cursor_->open(values);
    open_ = true;
    if (!rowOrder_.isEmpty()) {
      std::vector<int> keys;
      for (const QString& column : rowOrder_) {
        const int index = indexOf(column);
        if (index < 0)
          throw DbError(QStringLiteral("Coluna %1 inexistente para ordenar as linhas.").arg(column));
        keys.push_back(index);
      }
      cursor_->sort(keys);
      // sort() leaves the cursor before the first row, so rewind() is what puts it on the first
      // sorted row.
      hasRow_ = cursor_->rewind();
    }
    return;
  }
  for (int i = 0; i < values.size(); ++i) query_->bindValue(i, values[i]);
  if (!(direct_ ? query_->exec(parsed_.positional) : query_->exec()))
    throw DbError(query_->lastError().text());
  open_ = true;
  hasRow_ = query_->next();
  // A false next() means an empty result only when the driver reports no error.
  if (!hasRow_ && query_->lastError().isValid()) throw DbError(query_->lastError().text());
}

int Query::execute() {
  open();
  // The count is read before close(), which finishes or drops the statement.
  const int affected = cursor_ ? cursor_->changes() : query_->numRowsAffected();
  close();
  return affected;
}

void Query::close() {
  // query_ itself is kept, so the next open() reuses the prepared statement.
  if (query_ && open_) query_->finish();
  // The engine's statement goes with the rows: none is left behind when the connection closes.
  if (cursor_) {
    cursor_.reset();
    prepared_ = false;
  }
  open_ = false;
  hasRow_ = false;
}

bool Query::next() {
  if (!open_ || !hasRow_) return false;
  if (cursor_) return hasRow_ = cursor_->next();
  hasRow_ = query_->next();
  if (!hasRow_ && query_->lastError().isValid()) throw DbError(query_->lastError().text());
  return hasRow_;
}

void Query::rewind() {
  if (open_ && cursor_) {
    hasRow_ = cursor_->rewind();
    return;
  }
  // A forward-only query, the embedded engine's, cannot go back, so open() below runs it again
  // with the values bound now.
  if (open_ && query_ && !query_->isForwardOnly()) {
    hasRow_ = query_->first();
    if (!hasRow_ && query_->lastError().isValid()) throw DbError(query_->lastError().text());
    return;
  }
  // This is also reached when the query is closed, so rewind() then opens it.
  open();
}

QStringList Query::fieldNames() const {
  if (cursor_) return cursor_->columnNames();
  QStringList names;
  if (!query_) return names;
  const QSqlRecord record = query_->record();
  for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
  return names;
}

int Query::indexOf(const QString& field) const {
  // The cache is keyed by the upper-cased name, and a missing field is cached as -1 as well;
  // open() clears the cache.
  const QString key = field.toUpper();
  auto it = fieldIndex_.constFind(key);
  if (it != fieldIndex_.constEnd()) return *it;
  int index = -1;
  if (cursor_) {
    const QStringList names = cursor_->columnNames();
    for (int i = 0; i < names.size() && index < 0; ++i)
      if (names[i].compare(field, Qt::CaseInsensitive) == 0) index = i;
  } else if (query_) {
    index = query_->record().indexOf(field);
  }
  fieldIndex_.insert(key, index);
  return index;
}

bool Query::hasField(const QString& name) const {
  return indexOf(name) >= 0;
}

QVariant Query::value(const QString& field) const {
  const int index = indexOf(field);
  if (index < 0) throw DbError(QStringLiteral("Campo %1 não encontrado.").arg(field));
  return value(index);
}

QVariant Query::value(int index) const {
  // Asking on a closed query or past the last row raises DbError rather than returning a null.
  if (!open_ || !hasRow_) throw DbError(QStringLiteral("Consulta sem registro atual."));
  return cursor_ ? cursor_->value(index) : query_->value(index);
}

qint64 Query::integer(const QString& field) const {
  return value(field).toLongLong();
}

QDate Query::date(const QString& field) const {
  return storedDate(value(field));
}

QDateTime Query::dateTime(const QString& field) const {
  return storedDateTime(value(field));
}

}  // namespace banking::db

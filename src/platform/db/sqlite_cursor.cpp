/*
 * Runs one prepared statement and keeps each row it steps to as a packed byte string, so later
 * passes and reads come from memory and not from the engine. open resets and binds, then next
 * either moves to a row already kept or steps the statement, packing the new row with keepRow and
 * indexing its columns with enter. read decodes one column of the current row through those
 * offsets. rewind only moves back before the first kept row, and arrange reorders the kept rows,
 * so neither runs the statement again. Failures to prepare, bind or step raise DbError with the
 * engine's message first.
 */
#include "platform/db/sqlite_cursor.h"

#include <sqlite3.h>

#include <QByteArray>
#include <cstring>

#include "platform/error.h"

namespace banking::db {

SqliteCursor::SqliteCursor(sqlite3* handle, const QString& sql) : handle_(handle) {
  const QByteArray text = sql.toUtf8();
  // On failure the pointer is finalized and cleared before fail throws; a throwing constructor
  // runs no destructor, so nothing is left behind, and the columns are counted only for a prepared
  // statement.
  if (sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    fail("Unable to execute statement");
  }
  columns_ = sqlite3_column_count(statement_);
}

SqliteCursor::~SqliteCursor() {
  sqlite3_finalize(statement_);
}

void SqliteCursor::fail(const char* what) const {
  throw DbError(
      QStringLiteral("%1 %2").arg(QString::fromUtf8(sqlite3_errmsg(handle_)), QString::fromLatin1(what)));
}

void SqliteCursor::bind(int index, const QVariant& value) {
  // Callers number parameters from 0 and the engine from 1, so the value at index 0 binds to ?1.
  const int position = index + 1;
  int rc = SQLITE_OK;
  if (isNullParameter(value)) {
    rc = sqlite3_bind_null(statement_, position);
  } else {
    // Bool and every integer type go in as a 64-bit integer (true as 1); any type not listed goes
    // in as its toString text in UTF-8.
    switch (value.typeId()) {
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
        rc = sqlite3_bind_int64(statement_, position, value.toLongLong());
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        rc = sqlite3_bind_double(statement_, position, value.toDouble());
        break;
      case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which the local array frees at the end
        // of this block.
        rc = sqlite3_bind_blob64(statement_, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                 SQLITE_TRANSIENT);
        break;
      }
      default: {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(statement_, position, text.constData(), sqlite3_uint64(text.size()),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
      }
    }
  }
  if (rc != SQLITE_OK) fail("Unable to bind parameters");
}

bool SqliteCursor::open(const QVariantList& values) {
  // The engine refuses bindings on a statement still being stepped, so it is reset first; a reset
  // keeps earlier bindings, so a parameter not given in values keeps what an earlier open bound.
  sqlite3_reset(statement_);
  rows_.clear();
  current_ = -1;
  done_ = false;
  for (int i = 0; i < values.size(); ++i) bind(i, values[i]);
  return next();
}

bool SqliteCursor::next() {
  newRow(columns_);
  // A row already kept after the current one (after rewind or arrange) is served from memory
  // without stepping.
  if (current_ + 1 < std::ptrdiff_t(rows_.size())) {
    enter(current_ + 1);
    return true;
  }
  // current_ becomes the slot the next kept row takes: with 3 rows kept it is 3, keepRow pushes
  // the stepped row at index 3, and enter(3) makes it current.
  current_ = std::ptrdiff_t(rows_.size());
  if (done_) return false;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) {
    keepRow();
    enter(current_);
    return true;
  }
  if (rc == SQLITE_DONE) {
    done_ = true;
    return false;
  }
  // The failure's own message (sqlite3_reset would put a generic one in its place).
  const QString message = QString::fromUtf8(sqlite3_errmsg(handle_));
  sqlite3_reset(statement_);
  throw DbError(message + QStringLiteral(" Unable to fetch row"));
}

bool SqliteCursor::rewind() {
  // Only the position goes back; a statement that gave no rows still returns false here.
  current_ = -1;
  return next();
}

void SqliteCursor::keepRow() {
  // buffer_ keeps its capacity from row to row; push_back copies it into rows_.
  buffer_.clear();
  for (int i = 0; i < columns_; ++i) {
    // The column's value taken once, then read without the connection's lock at every call; it is read
    // here, on the thread that stepped the statement, before the next step.
    sqlite3_value* value = sqlite3_column_value(statement_, i);
    const int type = sqlite3_value_type(value);
    // The engine's type codes fit one byte, e.g. an integer column takes 9 bytes and the text
    // "abc" 1 + 4 + 3 = 8.
    buffer_ += char(type);
    switch (type) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_value_int64(value);
        buffer_.append(reinterpret_cast<const char*>(&n), sizeof n);
        break;
      }
      case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(value);
        buffer_.append(reinterpret_cast<const char*>(&d), sizeof d);
        break;
      }
      case SQLITE_NULL:
        break;
      default: {
        const void* data = type == SQLITE_BLOB ? sqlite3_value_blob(value) : sqlite3_value_text(value);
        // The length is taken after sqlite3_value_text, so it counts the UTF-8 bytes of the text
        // form.
        const auto size = std::uint32_t(sqlite3_value_bytes(value));
        buffer_.append(reinterpret_cast<const char*>(&size), sizeof size);
        // A zero-length value may give no data pointer, so nothing is appended for it.
        if (size > 0) buffer_.append(static_cast<const char*>(data), size);
        break;
      }
    }
  }
  rows_.push_back(buffer_);
}

void SqliteCursor::enter(std::ptrdiff_t row) {
  current_ = row;
  const std::string& kept = rows_[size_t(row)];
  // Offsets are rebuilt for every row, as text lengths differ: (7, "ab", null) starts its columns
  // at 0, 9 and 16.
  offsets_.resize(size_t(columns_));
  std::uint32_t at = 0;
  for (int i = 0; i < columns_; ++i) {
    offsets_[size_t(i)] = at;
    switch (kept[at++]) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT:
        at += 8;
        break;
      case SQLITE_NULL:
        break;
      default: {
        std::uint32_t size;
        std::memcpy(&size, kept.data() + at, sizeof size);
        at += sizeof size + size;
        break;
      }
    }
  }
}

void SqliteCursor::arrange(const std::vector<int>& order) {
  std::vector<std::string> arranged;
  arranged.reserve(order.size());
  // Rows take the order of the listed indices and rows not listed are dropped; current_ goes back
  // before the first, so the next call to next starts the new order.
  for (int row : order) arranged.push_back(std::move(rows_[size_t(row)]));
  rows_ = std::move(arranged);
  current_ = -1;
}

int SqliteCursor::changes() const {
  // The engine counts the rows of the most recent insert, update or delete on the whole
  // connection, not only this statement.
  return sqlite3_changes(handle_);
}

QStringList SqliteCursor::columnNames() const {
  QStringList names;
  for (int i = 0; i < columns_; ++i) names << QString::fromUtf8(sqlite3_column_name(statement_, i));
  return names;
}

QVariant SqliteCursor::read(int column) const {
  // A current row must have been entered by next, and column must be below columns_.
  const std::string& kept = rows_[size_t(current_)];
  const char* at = kept.data() + offsets_[size_t(column)];
  const int type = *at++;
  switch (type) {
    case SQLITE_INTEGER: {
      sqlite3_int64 n;
      std::memcpy(&n, at, sizeof n);
      return qlonglong(n);
    }
    case SQLITE_FLOAT: {
      double d;
      std::memcpy(&d, at, sizeof d);
      return d;
    }
    case SQLITE_NULL:
      return QVariant(QMetaType::fromType<QString>());
    default: {
      std::uint32_t size;
      std::memcpy(&size, at, sizeof size);
      at += sizeof size;
      // An empty blob is a null byte array, as the engine gives no bytes for it.
      if (type == SQLITE_BLOB) return size == 0 ? QByteArray() : QByteArray(at, qsizetype(size));
      return QString::fromUtf8(at, qsizetype(size));
    }
  }
}

}  // namespace banking::db

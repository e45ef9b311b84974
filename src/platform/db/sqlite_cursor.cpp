#include "platform/db/sqlite_cursor.h"

#include <sqlite3.h>

#include <QByteArray>

#include "platform/error.h"

namespace banking::db {

SqliteCursor::SqliteCursor(sqlite3* handle, const QString& sql) : handle_(handle) {
  const QByteArray text = sql.toUtf8();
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
  const int position = index + 1;
  int rc = SQLITE_OK;
  if (isNullParameter(value)) {
    rc = sqlite3_bind_null(statement_, position);
  } else {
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
  sqlite3_reset(statement_);
  for (int i = 0; i < values.size(); ++i) bind(i, values[i]);
  return next();
}

bool SqliteCursor::next() {
  newRow(columns_);
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The failure's own message (sqlite3_reset would put a generic one in its place).
  const QString message = QString::fromUtf8(sqlite3_errmsg(handle_));
  sqlite3_reset(statement_);
  throw DbError(message + QStringLiteral(" Unable to fetch row"));
}

bool SqliteCursor::rewind() {
  sqlite3_reset(statement_);
  return next();
}

int SqliteCursor::changes() const {
  return sqlite3_changes(handle_);
}

QStringList SqliteCursor::columnNames() const {
  QStringList names;
  for (int i = 0; i < columns_; ++i) names << QString::fromUtf8(sqlite3_column_name(statement_, i));
  return names;
}

QVariant SqliteCursor::read(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement_, column);
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
      return QByteArray(data, sqlite3_column_bytes(statement_, column));
    }
    case SQLITE_NULL:
      return QVariant(QMetaType::fromType<QString>());
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
    }
  }
}

}  // namespace banking::db

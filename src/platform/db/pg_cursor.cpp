/*
 * Runs one SQL text over a raw libpq connection with positional parameters and exposes the whole
 * result through a current row. open sends the values as text (byte arrays in binary), records a
 * Qt meta type for each column from the server's type number and positions at row 0. next, rewind
 * and arrange move that row, and arrange can also replace the result's order with an index list.
 * read converts the current row's text into a QVariant of the column's recorded type. clear frees
 * the result and resets every position; it runs before each open and in the destructor.
 */
#include "platform/db/pg_cursor.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "platform/error.h"

namespace banking::db {

namespace {

// The server's type numbers of the types that do not read as text.
enum : Oid {
  kBool = 16,
  kBytea = 17,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kOid = 26,
  kFloat4 = 700,
  kFloat8 = 701,
  kDate = 1082,
  kTime = 1083,
  kTimestamp = 1114,
  kTimestampTz = 1184,
  kTimeTz = 1266,
  kNumeric = 1700,
};

int metaTypeOf(Oid type) {
  switch (type) {
    case kBool:
      return QMetaType::Bool;
    case kInt8:
      return QMetaType::LongLong;
    case kInt2:
    case kInt4:
    case kOid:
      return QMetaType::Int;
    case kNumeric:
    case kFloat4:
    case kFloat8:
      return QMetaType::Double;
    case kDate:
      return QMetaType::QDate;
    case kTime:
    case kTimeTz:
      return QMetaType::QTime;
    case kTimestamp:
    case kTimestampTz:
      return QMetaType::QDateTime;
    case kBytea:
      return QMetaType::QByteArray;
    default:
      return QMetaType::QString;
  }
}

// A value as the text the server reads for a parameter of any type.
QByteArray parameterText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
      // The shortest text that reads back as the same double.
      return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
      return value.toString().toUtf8();
  }
}

}  // namespace

PgCursor::PgCursor(pg_conn* connection, const QString& sql) : connection_(connection), sql_(sql.toUtf8()) {}

PgCursor::~PgCursor() {
  clear();
}

void PgCursor::clear() {
  if (result_) PQclear(result_);
  result_ = nullptr;
  rows_ = row_ = 0;
  types_.clear();
  order_.clear();
  newRow(0);
}

void PgCursor::moveTo(int row) {
  row_ = row;
  newRow(int(types_.size()));
}

bool PgCursor::open(const QVariantList& values) {
  clear();
  if (!connection_) throw DbError(QStringLiteral("A conexão não é de um servidor de banco de dados."));
  const int n = int(values.size());
  // The byte arrays must outlive PQexecParams, because the pointers below point into them.
  QList<QByteArray> texts(n);
  std::vector<const char*> pointers(size_t(n), nullptr);
  std::vector<int> lengths(size_t(n), 0);
  std::vector<int> formats(size_t(n), 0);
  for (int i = 0; i < n; ++i) {
    const QVariant& v = values[i];
    // The pointer stays null, which libpq sends as SQL NULL.
    if (isNullParameter(v)) continue;
    const bool binary = v.typeId() == QMetaType::QByteArray;
    texts[i] = binary ? v.toByteArray() : parameterText(v);
    pointers[size_t(i)] = texts[i].constData();
    lengths[size_t(i)] = int(texts[i].size());
    formats[size_t(i)] = binary ? 1 : 0;
  }
  // Null parameter types let the server infer them; the final 0 asks for every result column in
  // text form.
  result_ = PQexecParams(connection_, sql_.constData(), n, nullptr, pointers.data(), lengths.data(),
                         formats.data(), 0);
  const ExecStatusType status = result_ ? PQresultStatus(result_) : PGRES_FATAL_ERROR;
  // COMMAND_OK covers statements without rows, which leave rows_ at 0.
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    const QString message =
        QString::fromUtf8(result_ ? PQresultErrorMessage(result_) : PQerrorMessage(connection_));
    clear();
    throw DbError(message.trimmed() + QStringLiteral(" QPSQL: Unable to create query"));
  }
  rows_ = PQntuples(result_);
  for (int c = 0; c < PQnfields(result_); ++c) types_.push_back(metaTypeOf(PQftype(result_, c)));
  newRow(int(types_.size()));
  return rows_ > 0;
}

bool PgCursor::next() {
  // Stops at rows_, so the end is row_ == rows_; on an empty result row_ stays 0.
  if (row_ < rows_) moveTo(row_ + 1);
  return row_ < rows_;
}

bool PgCursor::rewind() {
  moveTo(0);
  return rows_ > 0;
}

void PgCursor::arrange(const std::vector<int>& order) {
  order_ = order;
  moveTo(0);
}

int PgCursor::changes() const {
  // PQcmdTuples gives the affected-row count as text, empty when the command has none, and that
  // reads as 0.
  return result_ ? QByteArray(PQcmdTuples(result_)).toInt() : 0;
}

QStringList PgCursor::columnNames() const {
  QStringList names;
  for (int c = 0; result_ && c < PQnfields(result_); ++c) names << QString::fromUtf8(PQfname(result_, c));
  return names;
}

QVariant PgCursor::read(int column) const {
  if (!result_ || row_ >= rows_) return QVariant();
  // With an arrangement, the position maps to a result row: order {2,0,1} shows result row 2
  // first.
  const int row = order_.empty() ? row_ : order_[size_t(row_)];
  const int type = types_[size_t(column)];
  // A null still carries its column's type.
  if (PQgetisnull(result_, row, column)) return QVariant(QMetaType(type), nullptr);
  const char* text = PQgetvalue(result_, row, column);
  const int length = PQgetlength(result_, row, column);
  switch (type) {
    case QMetaType::Bool:
      // The server's text booleans are 't' and 'f'.
      return QVariant(text[0] == 't');
    case QMetaType::LongLong:
      // As the driver reads it: a negative number signed, any other unsigned.
      if (text[0] == '-') return QByteArray::fromRawData(text, length).toLongLong();
      return QByteArray::fromRawData(text, length).toULongLong();
    case QMetaType::Int:
      return QByteArray::fromRawData(text, length).toInt();
    case QMetaType::Double: {
      bool ok = false;
      const double d = QByteArray::fromRawData(text, length).toDouble(&ok);
      // Text that does not parse as a number gives an invalid QVariant.
      return ok ? QVariant(d) : QVariant();
    }
    case QMetaType::QDate:
      return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QTime:
      return QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QDateTime: {
      // An offset of hours alone ("+00") gets its minutes, for the ISO reading.
      QString stamp = QString::fromLatin1(text, length);
      // Anything shorter than a date gives an invalid QDateTime.
      if (stamp.size() < 10) return QDateTime();
      // A stamp ending "+05" gets ":00", while one ending "+05:30" has ':' three characters from
      // the end and is left as it is.
      const QChar sign = stamp[stamp.size() - 3];
      if (sign == u'+' || sign == u'-') stamp += QStringLiteral(":00");
      return QDateTime::fromString(stamp, Qt::ISODate).toLocalTime();
    }
    case QMetaType::QByteArray: {
      size_t size = 0;
      // The bytes arrive in the server's escaped text form, because text results were requested;
      // the unescaped copy is freed once QByteArray holds its own copy.
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
      const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));
      PQfreemem(bytes);
      return data;
    }
    default:
      return QString::fromUtf8(text, length);
  }
}

}  // namespace banking::db

#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

#include "platform/db/row_cursor.h"

struct pg_conn;
struct pg_result;

namespace banking::db {

// A statement run on the server through its own interface (see RowCursor): the whole result comes back at
// once and is held as the server sent it, each value converted when it is asked for, the way Qt's driver
// converts it (texts as QString, int2/int4 as int, int8 as qlonglong or qulonglong, numeric and floating
// point as double, dates as QDate, booleans as bool, a null as a null of its column's type). The statement
// is written with $1, $2... for its values, which are sent as text (a byte array as binary).
class PgCursor : public RowCursor {
 public:
  PgCursor(pg_conn* connection, const QString& sql);
  ~PgCursor() override;
  PgCursor(const PgCursor&) = delete;
  PgCursor& operator=(const PgCursor&) = delete;

  bool open(const QVariantList& values) override;
  bool next() override;
  bool rewind() override;
  int changes() const override;
  QStringList columnNames() const override;

 protected:
  QVariant read(int column) const override;
  void arrange(const std::vector<int>& order) override;

 private:
  void clear();
  void moveTo(int row);

  pg_conn* connection_;
  QByteArray sql_;
  pg_result* result_ = nullptr;
  int rows_ = 0;
  int row_ = 0;
  std::vector<int> types_;  // QMetaType of each column
  std::vector<int> order_;  // the result's row at each position, when the rows were put in an order
};

}  // namespace banking::db

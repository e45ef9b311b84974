#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace banking::db {

// The rows of a statement read straight through an engine's own interface, for the queries that read many
// rows of many columns (a whole batch of payments): a column becomes a QVariant only when it is asked for,
// where Qt's drivers convert every column of every row and keep them all. Values come out as Qt's driver of
// the engine gives them, and failures carry the engine's message the way the driver words them.
class RowCursor {
 public:
  virtual ~RowCursor() = default;

  // Runs the statement with its values (one per parameter, in order); whether there is a first row.
  virtual bool open(const QVariantList& values) = 0;
  // The next row; false after the last one.
  virtual bool next() = 0;
  // Back on the first row; whether there is one.
  virtual bool rewind() = 0;
  // Rows changed by the statement, when it changed data.
  virtual int changes() const = 0;

  virtual QStringList columnNames() const = 0;
  // Column `column` (0-based) of the current row, converted the first time it is asked for on that row; an
  // invalid QVariant for a column that is not there.
  QVariant value(int column) const;

  // Reads every row and puts them in the order of these columns (0-based), each one's values compared in a
  // fixed order whatever the engine: nulls first, then numbers by value, then texts and dates by their
  // characters, then blobs by their bytes; rows that tie keep the order they came in. Leaves the cursor
  // before the first row: rewind() goes there.
  void sort(const std::vector<int>& columns);

 protected:
  // Shows the rows, all of them read, in this order: position i holds the row read order[i]-th (0-based).
  virtual void arrange(const std::vector<int>& order) = 0;
  // The column's value on the current row, converted from what the engine holds.
  virtual QVariant read(int column) const = 0;
  // Forgets the values converted so far; a row of `columns` columns is current.
  void newRow(int columns);

 private:
  mutable std::vector<QVariant> values_;
  mutable std::vector<bool> loaded_;
};

// Whether a value is bound as NULL, as Qt's drivers bind it: no value, or a null text or byte array.
inline bool isNullParameter(const QVariant& value) {
  if (value.isNull()) return true;
  if (value.typeId() == QMetaType::QString) return value.toString().isNull();
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isNull();
  return false;
}

}  // namespace banking::db

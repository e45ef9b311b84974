/*
 * Keeps named columns and rows of values in memory behind a cursor. open loads once through the
 * overridable load, and values are looked up by column name, ignoring case.
 */
#include "host/db/memory_row_set.h"

#include "platform/error.h"

namespace banking::host {

void MemoryRowSet::setColumns(const QStringList& columns) {
  columns_ = columns;
  // Rows built for the old columns would no longer line up, so they are dropped.
  rows_.clear();
}

void MemoryRowSet::addRow(const QVariantList& values) {
  // Extra values are cut and missing ones become null: with three columns, {1, 2} is stored as {1,
  // 2, null}.
  QVariantList row = values.mid(0, columns_.size());
  while (row.size() < columns_.size()) row.append(QVariant());
  rows_.append(row);
}

void MemoryRowSet::open() {
  // Loads only once; a second open keeps the rows and the cursor.
  if (open_) return;
  load();
  open_ = true;
  current_ = 0;
}

void MemoryRowSet::next() {
  if (current_ < rows_.size()) ++current_;
}

int MemoryRowSet::indexOf(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  // The name is checked before the row, so an unknown column throws even for a row index out of
  // range.
  throw Error(QStringLiteral("Campo '%1' não encontrado no conjunto de títulos.").arg(column));
}

QVariant MemoryRowSet::value(int row, const QString& column) const {
  const int index = indexOf(column);
  return row >= 0 && row < rows_.size() ? rows_[row][index] : QVariant();
}

QVariant MemoryRowSet::value(const QString& column) const {
  return value(current_, column);
}

}  // namespace banking::host

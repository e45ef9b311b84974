#include "platform/db/row_cursor.h"

namespace banking::db {

QVariant RowCursor::value(int column) const {
  if (column < 0 || column >= int(values_.size())) return QVariant();
  const auto i = size_t(column);
  if (!loaded_[i]) {
    values_[i] = read(column);
    loaded_[i] = true;
  }
  return values_[i];
}

void RowCursor::newRow(int columns) {
  values_.resize(size_t(columns));
  loaded_.assign(size_t(columns), false);
}

}  // namespace banking::db

#include "platform/db/row_cursor.h"

#include <algorithm>
#include <numeric>

namespace banking::db {

namespace {

// A value as it is compared when rows are put in order: its kind (nulls, numbers, texts with dates among
// them, blobs, in that order), then a number by its value (a long double holds every 64-bit whole number and
// every double exactly), a text by its characters, a blob by its bytes (held as the characters of the same
// codes, which compare in the same order).
struct SortValue {
  int kind = 0;
  long double number = 0;
  QString text;

  explicit SortValue(const QVariant& value) {
    if (value.isNull()) return;
    switch (value.typeId()) {
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::LongLong:
        kind = 1;
        number = static_cast<long double>(value.toLongLong());
        break;
      case QMetaType::UInt:
      case QMetaType::ULongLong:
        kind = 1;
        number = static_cast<long double>(value.toULongLong());
        break;
      case QMetaType::Double:
        kind = 1;
        number = static_cast<long double>(value.toDouble());
        break;
      case QMetaType::QByteArray:
        kind = 3;
        text = QString::fromLatin1(value.toByteArray());
        break;
      default:
        kind = 2;
        text = value.toString();
        break;
    }
  }

  int compare(const SortValue& other) const {
    if (kind != other.kind) return kind < other.kind ? -1 : 1;
    switch (kind) {
      case 1:
        return number < other.number ? -1 : number > other.number ? 1 : 0;
      case 2:
      case 3:
        return text.compare(other.text, Qt::CaseSensitive);
      default:
        return 0;
    }
  }
};

}  // namespace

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

void RowCursor::sort(const std::vector<int>& columns) {
  // The key values of every row, one row's after another.
  std::vector<SortValue> keys;
  int rows = 0;
  for (bool row = rewind(); row; row = next(), ++rows)
    for (int column : columns) keys.emplace_back(value(column));
  const size_t width = columns.size();
  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&keys, width](int a, int b) {
    for (size_t k = 0; k < width; ++k) {
      const int c = keys[size_t(a) * width + k].compare(keys[size_t(b) * width + k]);
      if (c != 0) return c < 0;
    }
    return false;
  });
  arrange(order);
}

}  // namespace banking::db

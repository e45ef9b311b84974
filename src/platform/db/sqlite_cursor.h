#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace banking::db {

// A statement of the embedded engine read straight through the engine's own interface, for the queries
// that read many rows of many columns (a whole batch of payments): a column becomes a QVariant only when it
// is asked for, once per row, where Qt's driver converts every column of every row. Values come out as Qt's
// driver gives them (whole numbers as qlonglong, reals as double, texts as QString, blobs as QByteArray, a
// null as a null QString), and failures carry the engine's message the way the driver words them.
class SqliteCursor {
 public:
  SqliteCursor(sqlite3* handle, const QString& sql);
  ~SqliteCursor();
  SqliteCursor(const SqliteCursor&) = delete;
  SqliteCursor& operator=(const SqliteCursor&) = delete;

  // Binds parameter `index` (0-based); a null value, a null text or a null byte array binds NULL.
  void bind(int index, const QVariant& value);
  // The next row; false after the last one. Raises DbError when the engine fails.
  bool step();
  // Ready to run again, with the values bound.
  void reset();
  // Rows changed by the last statement that changed data.
  int changes() const;

  int columnCount() const;
  QStringList columnNames() const;
  // Column `column` (0-based) of the current row.
  QVariant value(int column) const;

 private:
  [[noreturn]] void fail(const char* what) const;

  sqlite3* handle_;
  sqlite3_stmt* statement_ = nullptr;
  mutable std::vector<QVariant> row_;
  mutable std::vector<bool> loaded_;
};

}  // namespace banking::db

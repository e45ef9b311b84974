#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/row_cursor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace banking::db {

// A statement of the embedded engine read row by row as the engine steps through it (see RowCursor):
// whole numbers as qlonglong, reals as double, texts as QString, blobs as QByteArray, a null as a null
// QString, as Qt's driver gives them. Each row is kept, in the engine's own form, as it is stepped to: going
// back to the first row reads the rows again from memory, so that the statement runs once and every pass
// over the rows sees the same ones.
class SqliteCursor : public RowCursor {
 public:
  SqliteCursor(sqlite3* handle, const QString& sql);
  ~SqliteCursor() override;
  SqliteCursor(const SqliteCursor&) = delete;
  SqliteCursor& operator=(const SqliteCursor&) = delete;

  bool open(const QVariantList& values) override;
  bool next() override;
  bool rewind() override;
  int changes() const override;
  QStringList columnNames() const override;

 protected:
  QVariant read(int column) const override;
  void arrange(const std::vector<int>& order) override;

 private:
  void bind(int index, const QVariant& value);
  [[noreturn]] void fail(const char* what) const;
  // Keeps the statement's current row at the end of the rows read.
  void keepRow();
  // Makes kept row `row` the current one.
  void enter(std::ptrdiff_t row);

  sqlite3* handle_;
  sqlite3_stmt* statement_ = nullptr;
  int columns_ = 0;
  // The rows read so far, each its columns one after another: a type byte, then 8 bytes of a number or
  // the 4-byte length and the bytes of a text or blob (nothing for a null).
  std::vector<std::string> rows_;
  std::string buffer_;
  // Where each column of the current row starts within it.
  std::vector<std::uint32_t> offsets_;
  std::ptrdiff_t current_ = -1;
  bool done_ = false;
};

}  // namespace banking::db

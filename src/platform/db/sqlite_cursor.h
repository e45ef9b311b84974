#pragma once

#include "platform/db/row_cursor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace banking::db {

// A statement of the embedded engine read row by row as the engine steps through it (see RowCursor):
// whole numbers as qlonglong, reals as double, texts as QString, blobs as QByteArray, a null as a null
// QString, as Qt's driver gives them. Going back to the first row runs the statement again.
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

 private:
  void bind(int index, const QVariant& value);
  [[noreturn]] void fail(const char* what) const;

  sqlite3* handle_;
  sqlite3_stmt* statement_ = nullptr;
  int columns_ = 0;
};

}  // namespace banking::db

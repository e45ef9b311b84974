#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include "frame/host_row_set.h"

namespace banking::host {

// A row set kept in memory: named columns and rows of values. A derived row set fills it when it is
// opened (load); a plain one is filled by whoever builds it.
class MemoryRowSet : public frame::HostRowSet {
 public:
  MemoryRowSet() = default;
  explicit MemoryRowSet(QStringList columns) : columns_(std::move(columns)) {}

  void setColumns(const QStringList& columns);
  const QStringList& columns() const { return columns_; }
  // Adds a row: one value per column, in column order (missing values are null).
  void addRow(const QVariantList& values);
  void clearRows() { rows_.clear(); }
  int rowCount() const { return int(rows_.size()); }
  QVariant value(int row, const QString& column) const;

  bool isOpen() const { return open_; }
  void open() override;
  void first() override { current_ = 0; }
  void next() override;
  bool eof() const override { return current_ >= rows_.size(); }
  QVariant value(const QString& column) const override;

 protected:
  virtual void load() {}

 private:
  int indexOf(const QString& column) const;

  QStringList columns_;
  QList<QVariantList> rows_;
  int current_ = 0;
  bool open_ = false;
};

}  // namespace banking::host

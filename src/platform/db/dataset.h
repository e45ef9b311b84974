#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace banking::db {

class Database;

// A query whose rows are kept in memory with a current row, for the screens' grids: open it, move over it
// and reopen it with other parameters or another SQL text (sorting), like the grids' datasets.
class Dataset {
 public:
  explicit Dataset(Database& db);

  void setSql(const QStringList& lines) { lines_ = lines; }
  const QStringList& sql() const { return lines_; }
  QString text() const { return lines_.join(QLatin1Char('\n')); }
  void bind(const QString& name, const QVariant& value) { params_.insert(name.toLower(), value); }
  QVariant param(const QString& name) const { return params_.value(name.toLower()); }

  void open();
  void close();
  bool isOpen() const { return open_; }

  int recordCount() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  int recNo() const { return current_; }  // 0-based; -1 when empty
  void first() { current_ = rows_.isEmpty() ? -1 : 0; }
  bool next();
  bool eof() const { return current_ < 0 || current_ >= rows_.size(); }
  void setRecNo(int row);

  const QStringList& fieldNames() const { return fields_; }
  bool hasField(const QString& name) const { return fieldIndex_.contains(name.toUpper()); }
  QVariant value(const QString& field) const;
  QVariant value(int row, const QString& field) const;
  QString text(const QString& field) const { return value(field).toString(); }

 private:
  int indexOf(const QString& field) const;

  Database& db_;
  QStringList lines_;
  QHash<QString, QVariant> params_;
  QStringList fields_;
  QHash<QString, int> fieldIndex_;
  QVector<QVector<QVariant>> rows_;
  int current_ = -1;
  bool open_ = false;
};

}  // namespace banking::db

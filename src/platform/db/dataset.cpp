/*
 * Runs a query once through Query, copies every row into memory and then serves reads from that
 * copy through a current-row index, so moving and reading never touch the database. Field names
 * are looked up case-insensitively through an upper-cased index.
 */
#include "platform/db/dataset.h"

#include "platform/db/query.h"
#include "platform/error.h"

namespace banking::db {

Dataset::Dataset(Database& db) : db_(db) {}

void Dataset::open() {
  // Closing first means a reopen whose query throws leaves the dataset closed and empty.
  close();
  Query q(db_);
  q.setSql(lines_);
  for (auto it = params_.constBegin(); it != params_.constEnd(); ++it) q.bind(it.key(), it.value());
  q.open();
  fields_ = q.fieldNames();
  // QHash::insert replaces, so when a name repeats, the last column with that name wins.
  for (int i = 0; i < fields_.size(); ++i) fieldIndex_.insert(fields_[i].toUpper(), i);
  for (; !q.eof(); q.next()) {
    QVector<QVariant> row;
    row.reserve(fields_.size());
    for (int i = 0; i < fields_.size(); ++i) row << q.value(i);
    rows_ << row;
  }
  open_ = true;
  first();
}

void Dataset::close() {
  rows_.clear();
  fields_.clear();
  fieldIndex_.clear();
  current_ = -1;
  open_ = false;
}

bool Dataset::next() {
  // Stops one past the last row, so next on the last row returns false; on an empty set current_
  // stays -1.
  if (current_ >= 0 && current_ < rows_.size()) ++current_;
  return !eof();
}

void Dataset::setRecNo(int row) {
  if (row < 0 || row >= rows_.size()) throw DbError(QStringLiteral("Registro %1 inexistente.").arg(row));
  current_ = row;
}

int Dataset::indexOf(const QString& field) const {
  auto it = fieldIndex_.constFind(field.toUpper());
  if (it == fieldIndex_.constEnd()) throw DbError(QStringLiteral("Campo %1 não encontrado.").arg(field));
  return *it;
}

QVariant Dataset::value(const QString& field) const {
  if (eof()) throw DbError(QStringLiteral("Consulta sem registro atual."));
  return rows_[current_][indexOf(field)];
}

QVariant Dataset::value(int row, const QString& field) const {
  return rows_.at(row)[indexOf(field)];
}

}  // namespace banking::db

#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include "platform/text/decimal.h"

namespace banking::db {
class Query;
}

namespace banking::remessa {

// A column of the payment rows, named once where a layout declares it; the row finds its position in the
// open query the first time it is read and remembers it until the query is opened again.
class Column {
 public:
  explicit Column(const char* name) : name_(QString::fromLatin1(name)) {}
  const QString& name() const { return name_; }

 private:
  friend class PaymentRow;
  QString name_;
  mutable int index_ = -1;
  mutable quint64 generation_ = 0;
};

// The current row of an open query (the screen's Q_Arquivo), read by column. Conversions are done once
// here: amounts become exact decimals, stored dates become dates, null texts become empty. An empty text is
// null, as it is for the host's database, so a date or number column holding one reads as having no value:
// an invalid date, 0 (a text of blanks in a number column reads as 0 too).
class PaymentRow {
 public:
  explicit PaymentRow(db::Query& query);

  // Call after the query was (re)opened: column positions are looked up again.
  void reset();

  db::Query& query() { return query_; }

  QVariant value(const Column& column) const;
  bool isNull(const Column& column) const { return value(column).isNull(); }
  // The text of the value; empty for null; a whole number held as floating point without ".0".
  QString text(const Column& column) const;
  text::Decimal decimal(const Column& column) const;
  QDate date(const Column& column) const;
  qint64 integer(const Column& column) const;
  // Null, or empty after trimming.
  bool blank(const Column& column) const { return text(column).trimmed().isEmpty(); }

  // The same for a column named in place (statements that read a column once).
  QVariant value(const QString& column) const;

  static QString variantText(const QVariant& value);
  // A stored date ('YYYY-MM-DD', optionally with a time, or a date value); invalid for null or anything
  // else. Read digit by digit: it runs for several columns of every row.
  static QDate variantDate(const QVariant& value);

 private:
  int indexOf(const QString& name) const;

  db::Query& query_;
  quint64 generation_ = 0;
  QHash<QString, int> positions_;
};

}  // namespace banking::remessa

#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/error.h"
#include "platform/text/decimal.h"

namespace banking::retorno {

// A field of a return record: 1-based start position and width, as the record tables give them. A field of
// width 0 is one the layout does not have.
struct Field {
  int start = 0;
  int width = 0;

  constexpr bool isEmpty() const { return width <= 0; }
};

// A value of the file that cannot become what its column holds (letters in an amount, an impossible date):
// the read ends here, with the rows posted so far kept.
class ConversionError : public Error {
 public:
  using Error::Error;
};

// One line of a return file and the reads the readers make on it. A field beyond the end of a short line
// reads as much of it as the line has (nothing at all past the end): no read ever goes past the line; a
// reader that needs a field to be there says so with requireReach(). Values are trimmed of blanks and
// control characters at both ends.
class ReturnLine {
 public:
  ReturnLine(QStringView text, qint64 number, const QString& path)
      : text_(text), number_(number), path_(path) {}

  QStringView raw() const { return text_; }
  qint64 number() const { return number_; }
  const QString& path() const { return path_; }

  // The character at a 1-based position; a blank past the end of the line.
  QChar at(int position) const;
  // The field's characters as they stand, cut short by the end of the line.
  QStringView raw(Field field) const;
  // The field trimmed, with every control character inside it turned into a blank (a grid cell, and every
  // CSV or JSON made of it, then holds only printable text).
  QString text(Field field) const;
  // Raises ConversionError, naming the field and `purpose` ("before the field that ..."), when the line
  // ends before the field's last position.
  void requireReach(Field field, const QString& purpose) const;

  // The trimmed field as a whole number (digits only: numbers of a return file have no sign); nullopt when
  // it is blank. Anything else raises ConversionError.
  std::optional<text::Decimal> number(Field field) const;
  // The trimmed field as a number of cents: the amount is that number divided by 100. A blank field or
  // anything but digits (a sign included) raises ConversionError.
  text::Decimal amount(Field field) const;
  // The trimmed field as a DDMMYYYY date; a null date when it is "00000000", blank or not a valid date.
  QDate optionalDate(Field field) const;
  // The trimmed field as a DDMMYYYY date; anything but a valid date raises ConversionError.
  QDate date(Field field) const;
  // The same for a YYYYMMDD date.
  QDate optionalDateYmd(Field field) const;
  QDate dateYmd(Field field) const;

 private:
  [[noreturn]] void conversionError(Field field, const QString& what) const;

  QStringView text_;
  qint64 number_;
  const QString& path_;
};

// Trims blanks and control characters (everything up to U+0020) at both ends.
QStringView trimmedField(QStringView text);

// A DDMMYYYY text as a date; a null date when it is not eight digits of a valid date.
QDate dateFromDdMmYyyy(QStringView text);
// A YYYYMMDD text as a date; a null date when it is not eight digits of a valid date.
QDate dateFromYyyyMmDd(QStringView text);

}  // namespace banking::retorno

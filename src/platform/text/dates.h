#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace banking::text {

// Portuguese name of a month 1..12 ("Janeiro" .. "Dezembro"); empty outside that range.
QString NomeMes(int month);

// The fields of a date and time, in this order.
struct DateTimeParts {
  quint16 year = 0;
  quint16 month = 0;
  quint16 day = 0;
  quint16 hour = 0;
  quint16 minute = 0;
  quint16 second = 0;
  quint16 millisecond = 0;

  friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// Splits a date and time into its fields. An invalid date gives zero date fields and an invalid time zero
// time fields.
DateTimeParts DecompoeDataHora(const QDateTime& dateTime);

// "dd/mm/yyyy" ("05/03/2026"); empty for an invalid date. Written digit by digit, never from the process
// locale.
QString DateToStr(const QDate& date);

// "dd/mm/yyyy hh:nn:ss" (24-hour clock); empty for an invalid date and time.
QString DateTimeToStr(const QDateTime& dateTime);

// "hh:nn:ss" (24-hour clock); empty for an invalid time.
QString TimeToStr(const QTime& time);

}  // namespace banking::text

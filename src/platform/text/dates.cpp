/*
 * Formats dates and times as fixed-width Brazilian text and splits them into numeric fields. Every
 * piece is zero-padded by twoDigits or an explicit width, and DateTimeToStr joins DateToStr and
 * TimeToStr with a blank.
 */
#include "platform/text/dates.h"

namespace banking::text {

namespace {

QString twoDigits(int value) {
  // Width 2 with '0' fill: 5 gives "05". Larger values are not cut.
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString NomeMes(int month) {
  static const char16_t* const kNames[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                           u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                           u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
  // Keeps the index inside the 12 names.
  if (month < 1 || month > 12) return QString();
  return QString::fromUtf16(kNames[month - 1]);
}

DateTimeParts DecompoeDataHora(const QDateTime& dateTime) {
  DateTimeParts parts;
  const QDate date = dateTime.date();
  if (date.isValid()) {
    parts.year = static_cast<quint16>(date.year());
    parts.month = static_cast<quint16>(date.month());
    parts.day = static_cast<quint16>(date.day());
  }
  const QTime time = dateTime.time();
  // Date and time are checked separately, so a valid date with an invalid time still fills the
  // date fields.
  if (time.isValid()) {
    parts.hour = static_cast<quint16>(time.hour());
    parts.minute = static_cast<quint16>(time.minute());
    parts.second = static_cast<quint16>(time.second());
    // Milliseconds are kept here, although TimeToStr drops them.
    parts.millisecond = static_cast<quint16>(time.msec());
  }
  return parts;
}

QString DateToStr(const QDate& date) {
  if (!date.isValid()) return QString();
  // The year is padded to four digits: year 987 gives "0987".
  return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/' +
         QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString DateTimeToStr(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return QString();
  return DateToStr(dateTime.date()) + u' ' + TimeToStr(dateTime.time());
}

QString TimeToStr(const QTime& time) {
  if (!time.isValid()) return QString();
  // Seconds are the last field: 14:05:09.500 gives "14:05:09".
  return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}

}  // namespace banking::text

/*
 * Checks the Portuguese month names, the split of a date-time into its parts, and the fixed
 * day/month/year and hour:minute:second texts. A fixture switches the default locale to US
 * English, so any text that followed the locale would fail. Out-of-range or null input is expected
 * to give an empty string or default parts.
 */
#include "platform/text/dates.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace banking::text {
namespace {

TEST(DatesTest, NomeMes) {
  const char* const names[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                               "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // names is zero-based while months run 1 to 12, hence month - 1.
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(NomeMes(month), QString::fromUtf8(names[month - 1]));
  // 0, 13 and -1 lie just outside both ends of the range.
  EXPECT_EQ(NomeMes(0), "");
  EXPECT_EQ(NomeMes(13), "");
  EXPECT_EQ(NomeMes(-1), "");
}

TEST(DatesTest, DecompoeDataHora) {
  const DateTimeParts parts = DecompoeDataHora(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 58, 999)));
  EXPECT_EQ(parts, (DateTimeParts{2026, 3, 5, 23, 59, 58, 999}));
  // A default-constructed QDateTime is expected to give value-initialised parts.
  EXPECT_EQ(DecompoeDataHora(QDateTime()), DateTimeParts{});
}

// A fixture that switches the default locale to one with other date conventions, to show the texts never
// come from it.
class DateTextTest : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // Restoring saved_ keeps the US default from leaking into later tests in the same process.
  void TearDown() override { QLocale::setDefault(saved_); }

 private:
  // Built with the fixture, before SetUp runs, so it holds the default locale that was in effect
  // before the switch.
  QLocale saved_;
};

TEST_F(DateTextTest, WritesDayMonthYearWithLeadingZeros) {
  EXPECT_EQ(DateToStr(QDate(2026, 3, 5)), "05/03/2026");
  EXPECT_EQ(DateToStr(QDate(2026, 12, 31)), "31/12/2026");
  // Year 999 shows the year is zero-padded to four digits.
  EXPECT_EQ(DateToStr(QDate(999, 1, 2)), "02/01/0999");
  EXPECT_EQ(DateToStr(QDate()), "");

  // Milliseconds are dropped, not rounded: 9.5 seconds writes 09.
  EXPECT_EQ(TimeToStr(QTime(7, 8, 9, 500)), "07:08:09");
  EXPECT_EQ(TimeToStr(QTime(23, 0, 0)), "23:00:00");
  EXPECT_EQ(TimeToStr(QTime()), "");

  EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 3, 5), QTime(17, 4, 0))), "05/03/2026 17:04:00");
  EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 3, 5), QTime(0, 0))), "05/03/2026 00:00:00");
  EXPECT_EQ(DateTimeToStr(QDateTime()), "");
}

}  // namespace
}  // namespace banking::text

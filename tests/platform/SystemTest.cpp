// The local date-time as days: the clock of a game is the difference of two such values, so the
// fraction must carry the time of day to the millisecond and days must follow the calendar.
#include "platform/System.h"

#include <gtest/gtest.h>

namespace kabefuda {
namespace {

TEST(SystemTest, DaysCountFromAFixedEpochWithTheTimeOfDayAsFraction) {
  struct Case {
    QDateTime when;
    double days;
  };
  const Case cases[] = {
      {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
      {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
      {QDateTime(QDate(1899, 12, 29), QTime(18, 0)), -0.25},
      {QDateTime(QDate(2026, 12, 15), QTime(6, 0)), 46371.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DaysOf(c.when), c.days) << c.when.toString().toStdString();
}

TEST(SystemTest, OneSecondApartIsOneSecondOfDays) {
  const QDateTime before(QDate(2026, 3, 1), QTime(23, 59, 59, 500));
  const double seconds = (DaysOf(before.addMSecs(1000)) - DaysOf(before)) * 86400.0;
  EXPECT_NEAR(seconds, 1.0, 1e-6);  // across midnight and a month's end
}

}  // namespace
}  // namespace kabefuda

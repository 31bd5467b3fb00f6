/*
 * Checks calendar arithmetic around month ends and leap years, along with the fields and text of a
 * date.
 */
#include "Common/DateTime.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::DateTime;

TEST(DateTime, MonthArithmeticAndFields)
{
    DateTime start = DateTime::FromDate(1500, 1, 1);
    EXPECT_EQ(start.AddMonths(912), DateTime::FromDate(1576, 1, 1));
    EXPECT_EQ(start.AddMonths(11).Month(), 12);
    // The day is cut to the length of the target month: 31 January becomes 28 February in 1501,
    // and 31 March 1504 goes back to the 29th.
    EXPECT_EQ(DateTime::FromDate(1501, 1, 31).AddMonths(1), DateTime::FromDate(1501, 2, 28));
    EXPECT_EQ(DateTime::FromDate(1504, 3, 31).AddMonths(-1), DateTime::FromDate(1504, 2, 29));
    DateTime t = DateTime::FromDate(1501, 2, 28, 15, 4, 5);
    EXPECT_EQ(t.ToString(), "1501-02-28 15:04:05");
    EXPECT_EQ(t.DayOfYear(), 59);
    EXPECT_EQ(t.AddDays(1).DateOnly(), DateTime::FromDate(1501, 3, 1));
    EXPECT_LT(DateTime::MinValue(), start);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
}

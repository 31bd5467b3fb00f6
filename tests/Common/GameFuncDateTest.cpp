/*
 * Checks conversions between dates and Unix time, the same-day test and the next daily refresh.
 * Expected dates are built from Epoch, so they follow the constant in GameValue.
 */
#include "Common/GameFunc.h"
#include "Common/GameValue.h"

#include <gtest/gtest.h>

#include <limits>

using Kestrola::Vexo::Common::DateTime;
using Kestrola::Vexo::Common::GameFunc;
using Kestrola::Vexo::Common::GameValue;

namespace {
DateTime Epoch() { return DateTime::FromMs(GameValue::UNIX_START_TIME_MS()); }
} // namespace

TEST(GameFuncDate, SecondsAndMillisecondsFromTheEpoch)
{
    // The argument type picks the unit: uint32_t counts seconds, while int64_t counts milliseconds
    // and may be negative, so int64_t 1'500 is one and a half seconds.
    EXPECT_EQ(GameFunc::ConvertSecondToDateTime(uint32_t{0}), Epoch());
    EXPECT_EQ(GameFunc::ConvertSecondToDateTime(uint32_t{86'400}), Epoch().AddDays(1));
    EXPECT_EQ(GameFunc::ConvertSecondToDateTime(std::numeric_limits<uint32_t>::max()),
              Epoch().AddMs(4'294'967'295'000));
    EXPECT_EQ(GameFunc::ConvertSecondToDateTime(int64_t{1'500}), Epoch().AddMs(1'500));
    EXPECT_EQ(GameFunc::ConvertSecondToDateTime(int64_t{-1'000}), Epoch().AddMs(-1'000));
}

TEST(GameFuncDate, DateTimeToSecondTruncatesAndSaturates)
{
    // Part seconds are dropped, so 1'999 ms gives 1. Dates before the epoch give 0, and 2200 lies
    // beyond the 32-bit range and gives its maximum.
    EXPECT_EQ(GameFunc::ConvertDateTimeToSecond(Epoch().AddMs(1'999)), 1u);
    EXPECT_EQ(GameFunc::ConvertDateTimeToSecond(GameFunc::ConvertSecondToDateTime(uint32_t{123'456})), 123'456u);
    EXPECT_EQ(GameFunc::ConvertDateTimeToSecond(Epoch().AddMs(-500)), 0u);
    EXPECT_EQ(GameFunc::ConvertDateTimeToSecond(DateTime::FromDate(1500, 1, 1)), 0u);
    EXPECT_EQ(GameFunc::ConvertDateTimeToSecond(DateTime::FromDate(2200, 1, 1)),
              std::numeric_limits<uint32_t>::max());
}

TEST(GameFuncDate, SameDateIsSameYearAndDayOfYear)
{
    // The same day in another year does not match, so the day of the year alone would not do.
    EXPECT_FALSE(GameFunc::IsSameDate(DateTime::FromDate(1500, 12, 31), DateTime::FromDate(1501, 12, 31)));
    EXPECT_TRUE(GameFunc::IsSameDate(DateTime::FromDate(1501, 3, 1, 0, 0, 0), DateTime::FromDate(1501, 3, 1, 23, 59, 59)));
    EXPECT_FALSE(GameFunc::IsSameDate(DateTime::FromDate(1501, 3, 1, 23, 59, 59), DateTime::FromDate(1501, 3, 2)));
}

TEST(GameFuncDate, NextRefreshIsTheFollowingMidnight)
{
    EXPECT_EQ(GameFunc::GetNextRefreshDateTime(DateTime::FromDate(1501, 2, 28, 15, 0, 0)), DateTime::FromDate(1501, 3, 1));
    // A time already at midnight still moves on a full day, here to 29 February because 1504 is a
    // leap year.
    EXPECT_EQ(GameFunc::GetNextRefreshDateTime(DateTime::FromDate(1504, 2, 28, 0, 0, 0)), DateTime::FromDate(1504, 2, 29));
    EXPECT_EQ(GameFunc::GetNextRefreshDateTime(DateTime::FromDate(1575, 12, 31, 23, 59, 59)), DateTime::FromDate(1576, 1, 1));
}

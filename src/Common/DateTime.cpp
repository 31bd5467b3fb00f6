/*
 * Converts between a millisecond count and calendar fields with the proleptic Gregorian calendar
 * of std::chrono. The count is the only state: every field is computed from it on demand, by
 * splitting it into a whole day number and the time within that day. The split rounds down, so
 * moments before 1970 work like later ones.
 */
#include "Common/DateTime.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::Common {

using namespace std::chrono;

namespace {
constexpr int64_t kDayMs = 86'400'000;

// Rounds toward negative infinity where plain division rounds toward zero: -1 ms falls in day -1,
// not day 0, and so reads as 23:59:59 on 1969-12-31. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)}};
    // The 60LL makes the time arithmetic 64-bit. Hours, minutes and seconds are not range-checked;
    // an hour of 24 carries into the next day.
    return DateTime(d.time_since_epoch().count() * kDayMs + ((hour * 60LL + minute) * 60 + second) * 1000);
}

DateTime DateTime::MinValue() { return FromDate(1, 1, 1); }

year_month_day DateTime::Ymd() const { return year_month_day{sys_days{days{FloorDiv(m_Ms, kDayMs)}}}; }

int DateTime::Year() const { return static_cast<int>(Ymd().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Ymd().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Ymd().day())); }

// Subtracting the start of the day leaves 0 to 86,399,999 ms, even for negative counts.
int DateTime::Hour() const { return static_cast<int>((m_Ms - FloorDiv(m_Ms, kDayMs) * kDayMs) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>((m_Ms - FloorDiv(m_Ms, kDayMs) * kDayMs) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>((m_Ms - FloorDiv(m_Ms, kDayMs) * kDayMs) / 1000 % 60); }

int DateTime::DayOfYear() const
{
    auto ymd = Ymd();
    sys_days first{ymd.year() / January / 1};
    // Counts from 1, so 1 January is day 1.
    return static_cast<int>((sys_days{ymd} - first).count()) + 1;
}

DateTime DateTime::DateOnly() const { return DateTime(FloorDiv(m_Ms, kDayMs) * kDayMs); }

DateTime DateTime::AddMonths(int64_t months) const
{
    auto ymd = Ymd();
    // Months are counted from year 0 with January as 0, so year changes need no special case:
    // January 2023 minus one month is 24275, which splits into 2022 and month 12.
    int64_t total = static_cast<int>(ymd.year()) * 12LL + (static_cast<unsigned>(ymd.month()) - 1) + months;
    int y = static_cast<int>(FloorDiv(total, 12));
    unsigned m = static_cast<unsigned>(total - y * 12LL) + 1;
    // Clamp the day to the target month's length, like the platform's AddMonths.
    year_month_day_last last{std::chrono::year{y} / std::chrono::month{m} / std::chrono::last};
    // 31 January 2023 plus one month gives 28 February.
    unsigned d = std::min(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(last.day()));
    int64_t timeOfDay = m_Ms - FloorDiv(m_Ms, kDayMs) * kDayMs;
    sys_days nd{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
    return DateTime(nd.time_since_epoch().count() * kDayMs + timeOfDay);
}

std::string DateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Kestrola::Vexo::Common

#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Common {

// A calendar date-time without a time zone, held as milliseconds from 1970-01-01 00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    static DateTime FromMs(int64_t ms) { return DateTime(ms); }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The smallest date-time value (0001-01-01), the "failed" value of the network time.
    static DateTime MinValue();

    int64_t Ms() const { return m_Ms; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;

    DateTime AddMonths(int64_t months) const;
    DateTime AddDays(int64_t days) const { return DateTime(m_Ms + days * 86'400'000); }
    DateTime AddMs(int64_t ms) const { return DateTime(m_Ms + ms); }
    DateTime DateOnly() const;

    std::string ToString() const; // "yyyy-MM-dd HH:mm:ss"
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t ms) : m_Ms(ms) {}
    std::chrono::year_month_day Ymd() const;
    int64_t m_Ms = 0;
};

} // namespace Kestrola::Vexo::Common

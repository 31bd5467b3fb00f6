/*
 * Converts between Unix time and the game's local DateTime, answers questions about days, and
 * makes 64-bit ids from a clock. The conversions use GameValue::UNIX_START_TIME_MS() as their zero
 * point, which already carries the zone offset. SetTimeSource() and NextId() share the clock and
 * guard it with Lock.
 */
#include "Common/GameFunc.h"

#include "Common/GameValue.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Kestrola::Vexo::Common {

namespace {

int64_t SystemNowUtcMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

DateTime GameFunc::ConvertSecondToDateTime(uint32_t second)
{
    return DateTime::FromMs(GameValue::UNIX_START_TIME_MS() + static_cast<int64_t>(second) * 1000);
}

DateTime GameFunc::ConvertSecondToDateTime(int64_t milliseconds)
{
    return DateTime::FromMs(GameValue::UNIX_START_TIME_MS() + milliseconds);
}

// Fractions of a second are dropped, times before the start give 0 and times past the 32-bit range
// give its maximum. 1999 ms after the start gives 1.
uint32_t GameFunc::ConvertDateTimeToSecond(DateTime time)
{
    int64_t seconds = (time.Ms() - GameValue::UNIX_START_TIME_MS()) / 1000;
    return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<uint32_t>::max()));
}

bool GameFunc::IsSameDate(DateTime curTime, DateTime targetTime)
{
    return curTime.Year() == targetTime.Year() && curTime.DayOfYear() == targetTime.DayOfYear();
}

DateTime GameFunc::GetNextRefreshDateTime(DateTime time) { return time.DateOnly().AddDays(1); }

// An empty function puts NextId() back on the system clock.
void GameFunc::SetTimeSource(std::function<int64_t()> nowUtcMs)
{
    std::lock_guard lock(Lock);
    s_TimeSource = std::move(nowUtcMs);
}

int64_t GameFunc::NextId(uint32_t workerId)
{
    std::lock_guard lock(Lock);
    int64_t now = s_TimeSource ? s_TimeSource() : SystemNowUtcMs();
    int64_t t = now - GameValue::UNIX_START_TIME_MS() - s_Twepoch;
    // A clock that stepped back goes on from the last timestamp, and a millisecond whose
    // sequence is used up borrows the next one: never a repeated id, never a wait.
    t = std::max(t, s_nLastTimestamp);
    if (t == s_nLastTimestamp) {
        s_Sequence = (s_Sequence + 1) & s_nSequenceMask;
        if (s_Sequence == 0)
            ++t;
    } else {
        s_Sequence = 0;
    }
    // This may lie ahead of the clock after borrowing; later calls then count on from here until
    // the clock passes it.
    s_nLastTimestamp = t;
    return (t << s_nTimestampLeftShift) | (static_cast<int64_t>(workerId % s_nMaxWorkerId) << s_nWorkerIdShift) |
           s_Sequence;
}

} // namespace Kestrola::Vexo::Common

#pragma once
#include "Common/Callback.h"
#include "Common/DateTime.h"
#include "Engine/Task.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Common {

class BigDecimal;

// Small static utilities: the on-screen number text, resource folders, time conversions,
// unique ids, the network time and the placeholders of a text.
class GameFunc {
public:
    // Display text of a number: rounded half to even, grouped up to five digits, with a
    // unit beyond. Not-a-number and infinities give "0".
    static std::string ParseNum(double num);
    static std::string ParseNum(const BigDecimal& num, int endSize);
    // `val` is a text of decimal digits without sign.
    static std::string GetSoBigNumV(std::string_view val, int endSize);
    // "1.2345E+5" as plain digits ("123450"); any other text comes back unchanged.
    static std::string PreseScientificCount(std::string_view strVal);

    static std::string GetBundleResPath();
    static std::string GetAppDir();
    static std::string GetWritableDir();

    static DateTime ConvertSecondToDateTime(uint32_t second);
    static DateTime ConvertSecondToDateTime(int64_t milliseconds);
    // Saturates: a time before the epoch gives 0, one past the 32-bit range its maximum.
    static uint32_t ConvertDateTimeToSecond(DateTime time);
    static bool IsSameDate(DateTime curTime, DateTime targetTime);
    static DateTime GetNextRefreshDateTime(DateTime time);

    // A unique id of time, worker and sequence. Stays unique and increasing when the wall
    // clock steps back: ids then go on from the last timestamp used.
    static int64_t NextId(uint32_t workerId);
    // The wall clock of the ids, in milliseconds since 1970 UTC; empty restores the system's.
    static void SetTimeSource(std::function<int64_t()> nowUtcMs);

    // The network time from the Date header of s_strTimeServerUrl; `end` gets the smallest
    // date-time when anything fails. GetTime blocks; GetTimeAsync is a stepwise task that
    // polls the transfer once per frame.
    static void GetTime(const Callback<DateTime>& end);
    static Engine::Task GetTimeAsync(Callback<DateTime> end);

    // The names of the "{#name}" placeholders of a text, in order.
    static std::vector<std::string> FilterParamList(std::string_view strDescribe);

    static inline std::string s_strBundlePath;   // resource root override; empty: the default
    // The player's data folder (settings; saves belong beside them) as the program chose it;
    // empty: the default. Ends in "/".
    static inline std::string s_strWritablePath;
    static inline std::string s_strTimeServerUrl = "http://www.example.com/";
    // How long a network time request may take, in milliseconds (a setting, so a test
    // need not wait the whole default).
    static constexpr long kDefaultTimeOutMs = 3000;
    static inline long s_nTimeOutMs = kDefaultTimeOutMs;

    static constexpr int64_t s_Twepoch = 1500000000000;
    static constexpr int s_WorkerIdBits = 10;
    static constexpr int s_nSequenceBits = 12;
    static constexpr int s_nWorkerIdShift = s_nSequenceBits;                      // 12
    static constexpr int s_nTimestampLeftShift = s_nSequenceBits + s_WorkerIdBits; // 22
    static constexpr int64_t s_nMaxWorkerId = (1 << s_WorkerIdBits) - 1;          // 1023
    static constexpr int64_t s_nSequenceMask = (1 << s_nSequenceBits) - 1;        // 4095

private:
    static inline std::mutex Lock;
    static inline int64_t s_Sequence = 0;
    static inline int64_t s_nLastTimestamp = -1;
    static inline std::function<int64_t()> s_TimeSource;
    static inline std::string appDir;
};

} // namespace Kestrola::Vexo::Common

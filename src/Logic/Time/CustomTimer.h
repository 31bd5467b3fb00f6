#pragma once
#include "Common/Callback.h"
#include "Logic/Time/TimerSlots.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Time {

class TimeLogic;

// A pooled countdown timer on the game clock. Delays are in seconds (game months).
// Only the pool creates them; users hold a TimerHandle.
//
// The calendar's walk only reaches the timers that are due, so the progress of the others
// is worked out when it is asked for: the value the walk that last passed the timer would
// have left, or the value frozen at the timer's last change until a walk passes it again.
class alignas(64) CustomTimer {
public:
    void Start(Common::Callback<> callback, float nDelayTime) { Start(std::move(callback), nDelayTime, 1); }
    // nNum firings; a negative count repeats forever.
    void Start(Common::Callback<> callback, float nDelayTime, int32_t nNum);
    // From the timer's own firing, while nothing has started or stopped it since: starts it
    // again for one period with the callback that is firing, as starting it with that same
    // callback would, and returns true. Otherwise leaves it as it is and returns false.
    bool StartAgainFromFiring(float nDelayTime);
    void Pause();
    void Resume();
    void Stop();
    // Percent of the current period, as of the last walk that passed the timer.
    int32_t Process() const;
    // How far the current period has run, 0 to 1, read from the game clock now (finer than
    // Process, which moves in whole percents at the calendar's walk).
    float Progress() const;
    bool IsStart() const { return m_IsStart; }
    float DelayTime() const { return m_DelayTime; }

    // The walk reached the timer while it was due.
    void OnCallback();

    // The least span (ns) after its start at which a period of the delay is due, by the
    // same comparison the progress uses; INT64_MIN for a delay of zero or less, and
    // TimerSlots::kNever for one that no clock reaches.
    static int64_t DueSpan(float delayTime);

private:
    friend class TimeLogic;
    friend class TimerHandle;
    friend class TimerSlots;

    // The progress a walk at curTime leaves.
    int32_t ProcessAt(int64_t curTime) const;
    // The value asked now holds until the next walk passes the timer.
    void FreezeProcess(int32_t process);
    // Tells the calendar when the timer is next due; while its own callback runs, that waits
    // for the callback's end, so a firing that restarts the timer sets its due time once.
    void Reschedule() const;

    // What a firing reads first, together at the start of the timer's cache lines.
    int32_t m_nNumber = 0;
    bool m_IsStart = false;
    bool m_InUse = false;
    bool m_Firing = false;   // its callback is running from the walk
    uint32_t m_Changes = 0;  // bumped by every start and stop
    uint32_t m_Slot = TimerSlots::kNone; // in the calendar's slots while in use
    int64_t m_StartTime = 0; // elapsed game time (ns) at which the period began
    uint64_t m_LiveWalk = 0; // from this walk on, a walk passing the timer sets its progress
    int64_t m_DueSpan = DueSpan(0); // of m_DelayTime, worked out when it is set
    float m_DelayTime = 0;
    int32_t m_Process = 0;   // the frozen progress
    uint32_t m_Generation = 0; // bumped each time the timer goes back to the pool
    uint32_t m_FiringChanges = 0; // m_Changes when the running firing began
    Common::Callback<> m_Callback;
};

// A holder's reference to a pooled timer. It goes stale when the timer is given back;
// a stale handle is detected, logged and does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }

    void Start(Common::Callback<> callback, float nDelayTime);
    void Start(Common::Callback<> callback, float nDelayTime, int32_t nNum);
    bool StartAgainFromFiring(float nDelayTime);
    void Pause();
    void Resume();
    void Stop();
    int32_t Process() const;
    float Progress() const;
    bool IsStart() const;
    void Reset() { *this = TimerHandle(); }
    bool operator==(const TimerHandle&) const = default;

private:
    friend class TimeLogic;
    TimerHandle(CustomTimer* timer, uint32_t generation) : m_Timer(timer), m_Generation(generation) {}
    CustomTimer* Live() const; // the timer, or nullptr (logged) when stale

    CustomTimer* m_Timer = nullptr;
    uint32_t m_Generation = 0;
};

} // namespace Kestrola::Vexo::Logic::Time

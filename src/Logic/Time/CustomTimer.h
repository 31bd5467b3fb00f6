#pragma once
#include "Common/Callback.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Time {

class TimeLogic;

// A pooled countdown timer on the game clock. Delays are in seconds (game months).
// Only the pool creates them; users hold a TimerHandle.
class CustomTimer {
public:
    void Start(Common::Callback<> callback, float nDelayTime) { Start(std::move(callback), nDelayTime, 1); }
    // nNum firings; a negative count repeats forever.
    void Start(Common::Callback<> callback, float nDelayTime, int32_t nNum);
    void Pause() { m_IsStart = false; }
    void Resume() { m_IsStart = true; }
    void Stop();
    int32_t Process() const { return m_Process; }
    // How far the current period has run, 0 to 1, read from the game clock now (finer than
    // Process, which moves in whole percents at the calendar's walk).
    float Progress() const;
    bool IsStart() const { return m_IsStart; }
    float DelayTime() const { return m_DelayTime; }

    void OnUpdate(int64_t curTime);
    void OnCallback();

private:
    friend class TimeLogic;
    friend class TimerHandle;

    Common::Callback<> m_Callback;
    float m_DelayTime = 0;
    int32_t m_nNumber = 0;
    bool m_IsStart = false;
    int64_t m_StartTime = 0; // elapsed game time (ns) at which the period began
    int32_t m_Process = 0;
    uint32_t m_Generation = 0; // bumped each time the timer goes back to the pool
    bool m_InUse = false;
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

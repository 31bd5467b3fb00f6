/*
 * Runs timers on the calendar's elapsed time, in nanoseconds, and gives callers handles that
 * notice when a timer was given back. Starting, pausing, resuming or stopping freezes the visible
 * progress and hands TimeLogic a new due time for the slot. OnCallback does the firing: it counts
 * down, runs the callback and reschedules afterwards. A change counter tells it whether the
 * callback replaced or stopped its own timer.
 */
#include "Logic/Time/CustomTimer.h"

#include "Common/SafeConvert.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrola::Vexo::Logic::Time {

void CustomTimer::Start(Common::Callback<> callback, float nDelayTime, int32_t nNum)
{
    // A start leaves the progress as it was until the walk passes the timer.
    FreezeProcess(Process());
    m_Callback = std::move(callback);
    // The due span depends on the delay alone, so it is worked out again only when the delay
    // differs. The two must change together.
    if (nDelayTime != m_DelayTime) {
        m_DelayTime = nDelayTime;
        m_DueSpan = DueSpan(nDelayTime);
    }
    m_nNumber = nNum;
    m_StartTime = TimeLogic::CurElapsedTime();
    m_IsStart = true;
    // Tells a firing in progress that the callback was replaced, so OnCallback doesn't put the old
    // one back over it.
    ++m_Changes;
    Reschedule();
}

bool CustomTimer::StartAgainFromFiring(float nDelayTime)
{
    // Works only inside the timer's own callback, and only if no Start or Stop came before it in
    // that firing. On false, nothing has changed.
    if (!m_Firing || m_Changes != m_FiringChanges)
        return false;
    // Start without the callback: the firing one comes back when the firing ends.
    FreezeProcess(Process());
    if (nDelayTime != m_DelayTime) {
        m_DelayTime = nDelayTime;
        m_DueSpan = DueSpan(nDelayTime);
    }
    m_nNumber = 1;
    m_StartTime = TimeLogic::CurElapsedTime();
    m_IsStart = true;
    // Has no effect while firing; OnCallback sets the due time once the callback returns.
    Reschedule();
    return true;
}

void CustomTimer::Pause()
{
    // The change counter is left alone, so a timer paused from its own callback gets that callback
    // back and can be resumed.
    FreezeProcess(Process());
    m_IsStart = false;
    Reschedule();
}

void CustomTimer::Resume()
{
    // The start time is kept, so calendar time that passed during the pause counts toward the
    // delay.
    FreezeProcess(Process());
    m_IsStart = true;
    Reschedule();
}

void CustomTimer::Stop()
{
    m_Callback = {};
    m_IsStart = false;
    m_DelayTime = 0;
    m_DueSpan = DueSpan(0);
    FreezeProcess(0);
    ++m_Changes;
    Reschedule();
}

int32_t CustomTimer::Process() const
{
    if (!m_IsStart || m_Slot == TimerSlots::kNone)
        return m_Process;
    const uint64_t walk = TimeLogic::LastWalkOver(m_Slot);
    // Progress moves only when a walk has passed the slot since the last freeze; until then the
    // frozen value is returned.
    return walk >= m_LiveWalk ? ProcessAt(TimeLogic::WalkTime(walk)) : m_Process;
}

int32_t CustomTimer::ProcessAt(int64_t curTime) const
{
    // A delay of zero or less is due at every walk; progress never divides by zero.
    if (m_DelayTime <= 0)
        return 100;
    const double seconds = static_cast<double>(curTime - m_StartTime) / 1e9;
    // Not capped at 100: 6 seconds into a delay of 4 gives 150.
    return Common::SaturateCast<int32_t>(seconds / m_DelayTime * 100.0);
}

void CustomTimer::FreezeProcess(int32_t process)
{
    // Callers pass Process() before changing the start time or delay, since it is computed from
    // both.
    m_Process = process;
    m_LiveWalk = m_Slot == TimerSlots::kNone ? 0 : TimeLogic::NextWalkOver(m_Slot);
}

int64_t CustomTimer::DueSpan(float delayTime)
{
    if (delayTime <= 0)
        return std::numeric_limits<int64_t>::min();
    const double want = delayTime;
    // Not a number, or later than any clock reaches.
    if (!(want * 1e9 < 9e18))
        return TimerSlots::kNever;
    // The least span that the walk's own test, seconds >= delay, lets through.
    auto span = static_cast<int64_t>(std::ceil(want * 1e9));
    while (span > 0 && static_cast<double>(span - 1) / 1e9 >= want)
        --span;
    while (!(static_cast<double>(span) / 1e9 >= want))
        ++span;
    return span;
}

void CustomTimer::Reschedule() const
{
    // During a firing the due time waits, as the callback may still change the timer several
    // times.
    if (m_Slot == TimerSlots::kNone || m_Firing)
        return;
    int64_t due = TimerSlots::kNever;
    if (m_IsStart && m_DueSpan < TimerSlots::kNever)
        due = m_DueSpan < 0                                                ? m_DueSpan
              : m_StartTime > 0 && m_DueSpan >= TimerSlots::kNever - m_StartTime ? TimerSlots::kNever
                                                                          : m_StartTime + m_DueSpan;
    TimeLogic::SetDue(m_Slot, due);
}

float CustomTimer::Progress() const
{
    if (!m_IsStart)
        return std::clamp(static_cast<float>(m_Process) / 100.0f, 0.0f, 1.0f);
    if (m_DelayTime <= 0)
        return 1;
    // Reads the clock directly, so unlike Process it moves between walks: 3 seconds of 4 gives
    // 0.75.
    double seconds = static_cast<double>(TimeLogic::CurElapsedTime() - m_StartTime) / 1e9;
    return static_cast<float>(std::clamp(seconds / static_cast<double>(m_DelayTime), 0.0, 1.0));
}

void CustomTimer::OnCallback()
{
    // A count of 3 fires three times and then stops. A count of 0 goes negative and misses the
    // test for 1, so the timer repeats.
    int32_t before = m_nNumber--;
    if (before == 1)
        m_IsStart = false;
    else
        m_StartTime = TimeLogic::CurElapsedTime(); // measured from the firing, not the due time
    FreezeProcess(0);
    // Moved out rather than copied: the callback may restart or stop this very timer. It
    // comes back unless it did. Giving the timer back ends the firing.
    Common::Callback<> callback = std::move(m_Callback);
    m_FiringChanges = m_Changes;
    m_Firing = true;
    callback();
    // The timer was given back inside the callback, so its fields are no longer this firing's to
    // change.
    if (!m_Firing)
        return;
    m_Firing = false;
    Reschedule();
    if (m_Changes == m_FiringChanges)
        m_Callback = std::move(callback);
}

CustomTimer* TimerHandle::Live() const
{
    if (IsValid())
        return m_Timer;
    // An empty handle stays silent; only one whose timer has moved on is logged. The handle's
    // calls then do nothing, or return zero or false.
    if (m_Timer)
        Engine::Log::Warning("CustomTimer handle is stale: the timer was given back");
    return nullptr;
}

// A timer in use again under another generation doesn't match, so an old handle can't act on its
// new holder.
bool TimerHandle::IsValid() const { return m_Timer && m_Timer->m_InUse && m_Timer->m_Generation == m_Generation; }

void TimerHandle::Start(Common::Callback<> callback, float nDelayTime)
{
    if (auto* t = Live())
        t->Start(std::move(callback), nDelayTime);
}

void TimerHandle::Start(Common::Callback<> callback, float nDelayTime, int32_t nNum)
{
    if (auto* t = Live())
        t->Start(std::move(callback), nDelayTime, nNum);
}

bool TimerHandle::StartAgainFromFiring(float nDelayTime)
{
    auto* t = Live();
    return t && t->StartAgainFromFiring(nDelayTime);
}

void TimerHandle::Pause()
{
    if (auto* t = Live())
        t->Pause();
}

void TimerHandle::Resume()
{
    if (auto* t = Live())
        t->Resume();
}

void TimerHandle::Stop()
{
    if (auto* t = Live())
        t->Stop();
}

float TimerHandle::Progress() const
{
    auto* t = Live();
    return t ? t->Progress() : 0;
}

int32_t TimerHandle::Process() const
{
    auto* t = Live();
    return t ? t->Process() : 0;
}

bool TimerHandle::IsStart() const
{
    auto* t = Live();
    return t && t->IsStart();
}

} // namespace Kestrola::Vexo::Logic::Time

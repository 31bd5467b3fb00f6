#include "Logic/Time/CustomTimer.h"

#include "Common/SafeConvert.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Time {

void CustomTimer::Start(Common::Callback<> callback, float nDelayTime, int32_t nNum)
{
    m_Callback = std::move(callback);
    m_DelayTime = nDelayTime;
    m_nNumber = nNum;
    m_StartTime = TimeLogic::CurElapsedTime();
    m_IsStart = true;
}

void CustomTimer::Stop()
{
    m_Callback = {};
    m_IsStart = false;
    m_DelayTime = 0;
    m_Process = 0;
}

void CustomTimer::OnUpdate(int64_t curTime)
{
    if (!m_IsStart)
        return;
    double seconds = static_cast<double>(curTime - m_StartTime) / 1e9;
    // A delay of zero or less is due at once; progress never divides by zero.
    if (m_DelayTime <= 0) {
        m_Process = 100;
        OnCallback();
        return;
    }
    m_Process = Common::SaturateCast<int32_t>(seconds / m_DelayTime * 100.0);
    if (seconds >= m_DelayTime)
        OnCallback();
}

float CustomTimer::Progress() const
{
    if (!m_IsStart)
        return std::clamp(static_cast<float>(m_Process) / 100.0f, 0.0f, 1.0f);
    if (m_DelayTime <= 0)
        return 1;
    double seconds = static_cast<double>(TimeLogic::CurElapsedTime() - m_StartTime) / 1e9;
    return static_cast<float>(std::clamp(seconds / static_cast<double>(m_DelayTime), 0.0, 1.0));
}

void CustomTimer::OnCallback()
{
    int32_t before = m_nNumber--;
    if (before == 1)
        m_IsStart = false;
    else
        m_StartTime = TimeLogic::CurElapsedTime(); // measured from the firing, not the due time
    m_Process = 0;
    // Copied: the callback may restart or stop this very timer.
    Common::Callback<> callback = m_Callback;
    callback();
}

CustomTimer* TimerHandle::Live() const
{
    if (IsValid())
        return m_Timer;
    if (m_Timer)
        Engine::Log::Warning("CustomTimer handle is stale: the timer was given back");
    return nullptr;
}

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

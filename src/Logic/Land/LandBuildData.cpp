/*
 * Runs the task queue of one land's work. AddTask raises the counts and either finishes the task
 * on the spot or, when idle, starts a timer whose end calls DoTask; DoTask takes one off and
 * starts the next. Timer callbacks hold the work weakly, so a late one does nothing once the work
 * is gone.
 */
#include "Logic/Land/LandBuildData.h"

#include "Common/SafeConvert.h"
#include "Logic/Land/LandBaseDate.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::Logic::Land {

using Time::TimeLogic;

LandBuildData::LandBuildData(LandBaseDate& landData, bool needTimer)
    : m_eBuildType(landData.GetBuildType()),
      m_LandType(landData.CurLandInfo() ? landData.CurLandInfo()->Type() : Common::LandType::None),
      m_CurLandData(&landData), m_NeedTimer(needTimer)
{
    if (needTimer)
        m_CustomTimer = TimeLogic::GetCustomTimer();
}

Common::Callback<> LandBuildData::Weakly(void (LandBuildData::*method)())
{
    // Needs a shared_ptr that already owns the work, so this cannot be used from the constructor;
    // Create starts the monthly timer after make_shared for that reason.
    std::weak_ptr<LandBuildData> weak = weak_from_this();
    return [weak, method] {
        if (auto work = weak.lock())
            ((*work).*method)();
    };
}

void LandBuildData::StartColonialGains() { m_CustomTimer.Start(Weakly(&LandBuildData::CalculateColonialGains), 1, -1); }

void LandBuildData::AddTask()
{
    // Read before the count goes up: a task added to a busy queue must not restart the running
    // task's timer.
    const bool wasIdle = m_TaskNum == 0;
    m_TaskNum = Common::SaturateAdd(m_TaskNum, 1);
    m_TotalNum = Common::SaturateAdd(m_TotalNum, 1);
    if (!m_NeedTimer) {
        DoTask();
    } else if (wasIdle) {
        if (!m_TaskTimer)
            m_TaskTimer = TimeLogic::GetCustomTimer();
        CalculateCurTaskDuration();
        StartTaskTimer();
    }
    m_TotalBuildCoin = Common::SaturateAdd(m_TotalBuildCoin, Common::SaturateCast<uint64_t>(CalculateBaseCost()));
}

double LandBuildData::DurationAfter(int32_t queued) const
{
    // With a base duration of 100 and a speed of 0.25, two earlier tasks give 100 / 1.25² = 64.
    return static_cast<double>(CalculateBaseDuration()) /
           std::pow(1.0 + static_cast<double>(m_BaseASpeed), static_cast<double>(queued));
}

// AddTask has already counted the new task in m_TotalNum, so one is taken off: the first task runs
// at the full base duration.
void LandBuildData::CalculateCurTaskDuration() { m_CurTaskDuration = DurationAfter(m_TotalNum - 1); }

void LandBuildData::StartTaskTimer()
{
    auto delay = static_cast<float>(m_CurTaskDuration);
    // A duration that is not a number would never end: the task is done at the next check.
    m_TaskTimer.Start(Weakly(&LandBuildData::DoTask), std::isnan(delay) ? 0.0f : delay);
}

void LandBuildData::DoTask()
{
    m_TaskNum = std::max(m_TaskNum - 1, 0);
    if (m_TaskNum == 0)
        return;
    if (!m_NeedTimer) {
        // The call is virtual, so each further task goes through a subclass's own DoTask too.
        DoTask();
        return;
    }
    CalculateCurTaskDuration();
    StartTaskTimer();
}

bool LandBuildData::CancelTask()
{
    if (m_TaskNum <= 0)
        return false;
    --m_TaskNum;
    --m_TotalNum;
    // The count includes the running task, so reaching zero cancels that one and its timer must
    // stop. With more left, the running timer goes on untouched.
    if (m_TaskNum == 0)
        m_TaskTimer.Stop();
    return true;
}

void LandBuildData::ReleaseTimers()
{
    for (Time::TimerHandle* timer : {&m_CustomTimer, &m_TaskTimer}) {
        // The task timer is fetched only with the first timed task, so its handle may still be
        // empty.
        if (*timer)
            TimeLogic::Respwan(*timer);
        timer->Reset();
    }
}

} // namespace Kestrola::Vexo::Logic::Land

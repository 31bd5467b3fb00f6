#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Land {

class LandBaseDate;

// Work on a land: tasks run one at a time and wait as a count; every task queued makes the
// following ones faster. The player's work is timed (a monthly timer and a task timer); a
// regime's work finishes its tasks at once. Made through Create, held by its land.
class LandBuildData : public std::enable_shared_from_this<LandBuildData> {
public:
    template <typename T>
    static std::shared_ptr<T> Create(LandBaseDate& landData, bool needTimer)
    {
        auto work = std::make_shared<T>(landData, needTimer);
        if (needTimer)
            work->StartColonialGains();
        return work;
    }

    LandBuildData(LandBaseDate& landData, bool needTimer);
    virtual ~LandBuildData() = default;
    LandBuildData(const LandBuildData&) = delete;
    LandBuildData& operator=(const LandBuildData&) = delete;

    // Every game month while the work has its monthly timer.
    virtual void CalculateColonialGains() {}
    // Queues one task; the caller has paid for it.
    virtual void AddTask();
    virtual void CalculateCurTaskDuration();
    virtual float CalculateBaseCost() const { return m_BaseCost; }
    virtual float CalculateBaseDuration() const { return m_BaseDuration; }
    // A task is done: its effect, then the next one starts.
    virtual void DoTask();
    virtual uint64_t CalculateTotalCost() const { return m_TotalBuildCoin; }

    void StartColonialGains();
    // Takes one waiting task off; false (and nothing changed) when none waits.
    bool CancelTask();
    // Stops both timers and gives them back: the work is being dropped.
    void ReleaseTimers();

    Common::LandBuildType CurBuildType() const { return m_eBuildType; }
    int32_t TaskNum() const { return m_TaskNum; }
    int32_t TotalNum() const { return m_TotalNum; }
    float BaseCost() const { return m_BaseCost; }
    double CurTaskDuration() const { return m_CurTaskDuration; }
    // How long a task queued now takes once it runs, before later tasks speed it up further.
    double NextTaskDuration() const { return DurationAfter(m_TotalNum); }
    const Time::TimerHandle& CustomTimer() const { return m_CustomTimer; }
    const Time::TimerHandle& TaskTimer() const { return m_TaskTimer; }
    LandBaseDate& CurLandData() const { return *m_CurLandData; }

protected:
    // A task's duration once `queued` tasks were queued before it.
    double DurationAfter(int32_t queued) const;
    // The running task's timer, started for the current duration.
    void StartTaskTimer();
    // A callback that reaches this work only while it is alive.
    Common::Callback<> Weakly(void (LandBuildData::*method)());

    Common::LandBuildType m_eBuildType;
    Common::LandType m_LandType;
    LandBaseDate* m_CurLandData;
    Time::TimerHandle m_CustomTimer;
    int32_t m_TotalNum = 0;
    uint64_t m_TotalBuildCoin = 0;
    Time::TimerHandle m_TaskTimer;
    int32_t m_TaskNum = 0;
    double m_CurTaskDuration = 0;
    float m_BaseDuration = 0;
    float m_BaseASpeed = 0;
    float m_BaseCost = 0;
    bool m_NeedTimer;
};

} // namespace Kestrola::Vexo::Logic::Land

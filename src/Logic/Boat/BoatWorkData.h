#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::Logic::Boat {

class BoatData;

// A boat's work: a voyage along the shortest route to the task's land, then what the kind
// of task does there. Runs on the boat's one timer; owned by the boat, through
// std::shared_ptr.
class BoatWorkData : public std::enable_shared_from_this<BoatWorkData> {
public:
    BoatWorkData(BoatData& boat, int32_t landId);
    virtual ~BoatWorkData() = default;
    BoatWorkData(const BoatWorkData&) = delete;
    BoatWorkData& operator=(const BoatWorkData&) = delete;

    virtual void RefreshData(int32_t landId);
    // A voyage from startId to the task's land, after delayTime on the current leg.
    virtual void InitSail(int32_t startId, float delayTime);
    // The timer's end: the boat has arrived.
    virtual void Result();
    virtual void StartWork();
    virtual void StopWork();

    // An order to run once the boat is home; a newer one replaces it.
    void SetRefreshWork(Common::Callback<Common::BoatState, int32_t> callback, Common::BoatState eState, int32_t landId);

    float DurationTime() const { return m_DurationTime; }
    int32_t ResultNum() const { return m_ResultNum; }
    int32_t WorkLandId() const { return m_WorkLandId; }
    const std::shared_ptr<SailData>& CurSailData() const { return m_SailData; }
    Time::TimerHandle& TaskTimer();
    bool IsSail() const { return m_IsSail; }
    void SetIsSail(bool isSail) { m_IsSail = isSail; }
    const std::shared_ptr<Land::LandData>& CurLand() const { return m_CurLand; }
    void SetCurLand(std::shared_ptr<Land::LandData> land) { m_CurLand = std::move(land); }

    // Time to sail a distance: none for no distance (even without speed), endless without
    // speed.
    static float VoyageTime(int32_t distance, float speed);

protected:
    // Starts the boat's timer to call Result after the delay, nNum times (-1: for ever).
    void StartTimer(float delay, int32_t nNum = 1);
    // The same for one period from the task's own firing: the callback that fired serves
    // again instead of a new one.
    void StartTimerAgain(float delay);
    // Runs the deferred order if there is one.
    bool RunRefreshWork();

    float m_DurationTime = 0;
    int32_t m_ResultNum = 0;
    int32_t m_WorkLandId = 0;
    std::shared_ptr<Land::LandData> m_CurLand;
    BoatData* m_CurBoatData;
    std::shared_ptr<SailData> m_SailData;
    int32_t m_CurStartId = 0;
    int32_t m_RefreshWorkLandId = 0;
    Common::BoatState m_eRefreshState = Common::BoatState::None;
    Common::Callback<Common::BoatState, int32_t> m_RefreshWorkDataCallback;
    bool m_IsSail = false;
};

} // namespace Kestrola::Vexo::Logic::Boat

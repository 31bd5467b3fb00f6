/*
 * Holds the voyage and timer handling that a boat's tasks share. InitSail sets the route and
 * duration and then calls StartWork, which arms the timer; when that fires, the virtual Result
 * runs. The timer belongs to the boat, not to the task. An order left through SetRefreshWork waits
 * until a task calls RunRefreshWork.
 */
#include "Logic/Boat/BoatWorkData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandLogic.h"

#include <cmath>
#include <limits>

namespace Kestrola::Vexo::Logic::Boat {

BoatWorkData::BoatWorkData(BoatData& boat, int32_t landId) : m_CurBoatData(&boat) { BoatWorkData::RefreshData(landId); }

void BoatWorkData::RefreshData(int32_t landId)
{
    m_WorkLandId = landId;
    m_CurLand = Land::LandLogic::GetLandDataById(landId);
}

float BoatWorkData::VoyageTime(int32_t distance, float speed)
{
    if (distance <= 0)
        return 0;
    // Written as a negation so that a speed that is not a number also counts as no speed.
    if (!(speed > 0))
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(distance) / speed;
}

void BoatWorkData::InitSail(int32_t startId, float delayTime)
{
    m_CurStartId = startId;
    m_SailData = std::make_shared<SailData>(startId, m_WorkLandId);
    // A distance of 100 at speed 20 with a delay of 3 gives 5 + 3 = 8. This must be set before
    // StartWork, which reads it.
    m_DurationTime = VoyageTime(m_SailData->Distance(), m_CurBoatData->MoveSpeed()) + delayTime;
    StartWork();
}

void BoatWorkData::StartWork()
{
    m_IsSail = true;
    StartTimer(m_DurationTime);
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(Common::MessengerEventDef::LAND_BOAT_SAIL,
                                                            m_CurBoatData->shared_from_this());
}

void BoatWorkData::Result() { m_CurBoatData->SetDelongLandId(m_WorkLandId); }

void BoatWorkData::StopWork()
{
    TaskTimer().Stop();
    m_DurationTime = 0;
}

void BoatWorkData::SetRefreshWork(Common::Callback<Common::BoatState, int32_t> callback, Common::BoatState eState,
                                  int32_t landId)
{
    m_RefreshWorkDataCallback = std::move(callback);
    m_eRefreshState = eState;
    m_RefreshWorkLandId = landId;
}

Time::TimerHandle& BoatWorkData::TaskTimer() { return m_CurBoatData->CustomTimer(); }

void BoatWorkData::StartTimer(float delay, int32_t nNum)
{
    // A delay that is not a number would never be due: it is due at once instead.
    if (std::isnan(delay))
        delay = 0;
    // The task may be replaced inside its own Result; the callback keeps it alive meanwhile.
    std::weak_ptr<BoatWorkData> weak = weak_from_this();
    // The callback holds the task weakly, so the timer doesn't keep a replaced task alive. The
    // task must already be owned by a shared_ptr, or the lock fails and Result is not called.
    TaskTimer().Start([weak] {
        if (auto task = weak.lock())
            task->Result();
    }, delay, nNum);
}

void BoatWorkData::StartTimerAgain(float delay)
{
    if (std::isnan(delay))
        delay = 0;
    // When the timer can't be reused from its firing, a new one is started with the same delay.
    if (!TaskTimer().StartAgainFromFiring(delay))
        StartTimer(delay);
}

bool BoatWorkData::RunRefreshWork()
{
    if (!m_RefreshWorkDataCallback)
        return false;
    // The order is copied out and cleared before it runs, so it runs once, and a new order set
    // from inside the callback is not wiped afterwards.
    auto callback = m_RefreshWorkDataCallback;
    m_RefreshWorkDataCallback = {};
    callback(m_eRefreshState, m_RefreshWorkLandId);
    return true;
}

} // namespace Kestrola::Vexo::Logic::Boat

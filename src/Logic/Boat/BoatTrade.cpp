/*
 * Drives a trade trip as stages held in m_eTrade, all timed by the boat's one timer. StartWork
 * arms the timer for the current stage; when it fires, Result does that stage's work and moves
 * m_eTrade on. Arriving at the land leads to loading, loading ends in the voyage home, and the
 * sale at home leads out again. Result ends by calling StartWork for the new stage, except between
 * two units, when it re-arms the timer itself.
 */
#include "Logic/Boat/BoatTrade.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Boat {

BoatTrade::BoatTrade(BoatData& boat, int32_t landId) : BoatWorkData(boat, landId) {}

void BoatTrade::StartWork()
{
    switch (m_eTrade) {
    case TradeProcess::GetGoods:
        StartTimer(m_DurationTime);
        m_IsSail = false;
        return;
    case TradeProcess::Back:
        SailHome();
        return;
    default:
        // Out again after selling: an order given on the way home runs instead.
        if (!RunRefreshWork())
            BoatWorkData::StartWork();
        return;
    }
}

void BoatTrade::SailHome()
{
    // The route is kept as home to work land even for the way back, since its length serves both
    // ways. It is rebuilt here when the trip began elsewhere or the main land has changed.
    const int32_t home = Land::LandLogic::CurMainLandId();
    if (m_SailData->StartLandId() != home) {
        m_CurStartId = home;
        m_SailData->RefreshSail(home, m_WorkLandId);
        m_IsRefreshSail = true;
    }
    // The speed is read anew here, and the next voyage out reuses this duration:
    // BoatWorkData::StartWork doesn't work it out again.
    m_DurationTime = VoyageTime(m_SailData->Distance(), m_CurBoatData->MoveSpeed());
    StartTimer(m_DurationTime);
    m_IsSail = true;
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(Common::MessengerEventDef::LAND_BOAT_SAIL,
                                                            m_CurBoatData->shared_from_this());
}

void BoatTrade::Result()
{
    switch (m_eTrade) {
    case TradeProcess::GetGoods:
        // This call may switch m_eTrade to Back, so the stage is tested again before another
        // period starts.
        LoadOneUnit();
        if (m_eTrade == TradeProcess::GetGoods) {
            // The next unit, most of a trip's firings: on the callback that fired for this one.
            StartTimerAgain(m_DurationTime);
            m_IsSail = false;
            return;
        }
        break;
    case TradeProcess::Back: ArriveHome(); break;
    default: ArriveAtLand(); break;
    }
    StartWork();
}

void BoatTrade::ArriveAtLand()
{
    // The base call moves the boat to the work land first, because the refresh at the end names
    // the land read back from the boat.
    BoatWorkData::Result();
    m_ResultNum = m_CurBoatData->CurHuman();
    if (m_CurLand)
        m_CurLand->UpdateHuman(Common::SaturateInt<uint64_t>(m_ResultNum));
    m_CurBoatData->TradeStartEvent();
    m_eTrade = TradeProcess::GetGoods;
    // From here m_DurationTime is the time for one unit, until SailHome overwrites it with a
    // voyage time.
    m_DurationTime = m_CurBoatData->TradeDurationTime();
    RefreshLandBoat(m_CurBoatData->DelongLandId());
}

void BoatTrade::LoadOneUnit()
{
    // A hold that is already full (no room at all, or cannons filling it) takes nothing more.
    if (m_CurBoatData->IsFillBoat()) {
        m_eTrade = TradeProcess::Back;
        return;
    }
    auto goods = m_CurLand ? m_CurLand->RandomGoods(m_CurBoatData->GoodsList()) : nullptr;
    if (goods) {
        m_CurBoatData->AddGoods(goods);
        m_GoodsQueue.push_back(goods);
        // With a Cap of 3, the fourth unit pushes out the first. A Cap of 0 or less still leaves
        // the newest unit in the queue.
        const auto hold = static_cast<size_t>(std::max(1, m_CurBoatData->GetAttributeValue(Common::BoatAttr::Cap)));
        while (m_GoodsQueue.size() > hold)
            m_GoodsQueue.pop_front();
    } else {
        Engine::Log::Error("BoatWorkData goodsData is null");
    }
    // Testing the hold right after loading sends the boat home with its last unit, without waiting
    // one more period.
    if (!goods || m_CurBoatData->IsFillBoat())
        m_eTrade = TradeProcess::Back;
}

void BoatTrade::ArriveHome()
{
    const int32_t home = Land::LandLogic::CurMainLandId();
    m_CurBoatData->SetDelongLandId(home);
    RefreshLandBoat(home);
    m_eTrade = TradeProcess::SailToTarget;
    // m_ResultNum held the crew count since the landing; now it takes the cargo's price, read
    // before TradeFinishEvent runs.
    m_ResultNum = Common::SaturateInt<int32_t>(m_CurBoatData->TradeGoodsPrice());
    m_CurBoatData->TradeFinishEvent();
}

void BoatTrade::RefreshLandBoat(int32_t landId)
{
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::REFRESH_LANDBOAT, landId,
                                          Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

void BoatTrade::StopWork()
{
    BoatWorkData::StopWork();
    // With None, StartWork and Result take their default branches, so the next InitSail begins
    // with a voyage out.
    m_eTrade = TradeProcess::None;
}

} // namespace Kestrola::Vexo::Logic::Boat

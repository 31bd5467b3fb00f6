#pragma once
#include "Logic/Boat/BoatProcess.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Boat/GoodsData.h"

#include <deque>
#include <memory>

namespace Kestrola::Vexo::Logic::Boat {

// Trade trips for one land: sail there, put the crew ashore, load one unit per step until
// the hold is full or the land offers nothing more, sail home, sell, and again.
class BoatTrade final : public BoatWorkData {
public:
    BoatTrade(BoatData& boat, int32_t landId);

    void Result() override;
    void StartWork() override;
    void StopWork() override;

    TradeProcess CurTradePr() const { return m_eTrade; }
    // The goods loaded so far, for the map marker to show one by one. At most a hold's worth
    // waits: without a marker taking them out (a game without screens) the oldest go.
    std::deque<std::shared_ptr<GoodsData>>& GoodsQueue() { return m_GoodsQueue; }
    // Set when the route was rebuilt from the home land; the map marker reads and clears it.
    bool IsRefreshSail() const { return m_IsRefreshSail; }
    void SetIsRefreshSail(bool isRefreshSail) { m_IsRefreshSail = isRefreshSail; }

private:
    void ArriveAtLand();
    void LoadOneUnit();
    void ArriveHome();
    void SailHome();
    void RefreshLandBoat(int32_t landId);

    TradeProcess m_eTrade = TradeProcess::None;
    std::deque<std::shared_ptr<GoodsData>> m_GoodsQueue;
    bool m_IsRefreshSail = false;
};

} // namespace Kestrola::Vexo::Logic::Boat

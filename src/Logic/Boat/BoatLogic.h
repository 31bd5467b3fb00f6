#pragma once
#include "Common/Enums.h"
#include "Data/Initial/InitialInfo.h"
#include "Logic/BaseLogic.h"
#include "Logic/Boat/BoatBaseData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BuildingBoatData.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Boat/FleetRoll.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {

// The player's fleet within its limit, the shipyard with its catalogue of boat types and
// its build queue, and the catalogue of cannons the player can buy.
class BoatLogic final : public BaseLogic {
public:
    using BoatList = std::vector<std::shared_ptr<BoatData>>;

    static BoatLogic& Instance();

    // The chosen country's starting fleet and boat limit, and both catalogues.
    static void OnInit(const Data::Initial::InitialInfo& info);
    // The fleet is destroyed, catalogues and queue emptied, the shipyard's timer given
    // back. The serial numbers go on in the next game.
    void OnDestroy() override;

    static void AddNewBoat(const std::shared_ptr<BoatData>& boat);
    // The order path of the order window; false when the boat refuses the order or is
    // fighting.
    static bool OnBoatTaskEvent(const std::shared_ptr<BoatData>& boat, Common::BoatState eState, int32_t targetLandId);
    // Credits the sale price and destroys the boat; false, with nothing credited, for a
    // boat that is not in the fleet (already sold or lost) or is fighting.
    static bool OnSellBoatEvent(const std::shared_ptr<BoatData>& boat);
    // The boat leaves the fleet and is destroyed; false for a boat not in the fleet.
    static bool DestroyBoatEvent(const std::shared_ptr<BoatData>& boat);
    // The fleet's boats whose task land (or, without a task, the land they lie at) is the
    // land, in fleet order; empty when there are none.
    static BoatList GetBoatListByLandId(int32_t landId);
    // The fleet's boats lying at the land, free or fighting.
    static BoatList GetFreeBoatByLandId(int32_t landId);
    // The fight strength of the free boats of the land.
    static int32_t FilterFightByLandId(int32_t landId);

    // Shipyard. An order whose price was already taken joins the queue; none, with
    // nothing queued, for a boat id the table lacks.
    static std::shared_ptr<BuildingBoatData> AddBuildBoatEvent(int32_t boatId, uint64_t price);
    // Takes an entry off the queue (its refund is the caller's); false when it is not
    // queued.
    static bool RemoveBuildBoatEvent(const std::shared_ptr<BuildingBoatData>& buildingBoat);
    // The entry being built, or none.
    static std::shared_ptr<BuildingBoatData> GetBuildingBoatData();
    static int32_t BuildingBoatBuff(int32_t spendTime);
    // The shipyard's timer: the first entry is delivered.
    static void StartBuildTask();

    // Fleet-wide buff effects.
    static void IncreaseBoatLimitNum(int32_t num);
    static void UnlockBoat(int32_t boatId);
    static void UnlockCannon(int32_t cannonId);
    static void UpdateAllBoatProperty();

    static const BoatList& CurAllBoatDataList() { return s_BoatDataList; }
    // The fleet as it stands now, walked without copying it (see FleetRoll::Walk).
    static FleetRoll::Walk WalkFleet() { return FleetRoll::Walk(s_Roll, s_BoatDataList); }
    static size_t CountInState(Common::BoatState state) { return s_Roll.CountInState(state); }
    static const FleetRoll& Roll() { return s_Roll; }
    static const std::vector<std::shared_ptr<BoatBaseData>>& AllBoatTypeBaseList() { return s_AllBoatList; }
    static const std::vector<std::shared_ptr<BuildingBoatData>>& AllBuildingBoatList() { return s_BuildingBoatList; }
    static const std::vector<std::shared_ptr<CannonData>>& AllCannons() { return s_AllCannonList; }
    static const Time::TimerHandle& BuildTimer() { return Instance().m_BuildTimer; }
    static int32_t BoatNumMax() { return s_BoatLimitNum; }
    // Room for one more order: the limit counts the fleet and the queue.
    static bool CanAddBuild();
    static int32_t BoatSerial() { return s_BoatSerial; }
    // The numbers go on from game to game; a run played again from a fresh start counts
    // from 0 as a fresh process does.
    static void ResetBoatSerial() { s_BoatSerial = 0; }

private:
    friend class BoatData;
    // Moves the boat to the list of the land it works at now.
    static void ListUnderWorkLand(BoatData& boat);
    static void Unlist(const BoatData& boat);
    // The boat's state changed.
    static void NoteState(const BoatData& boat);
    static void CheckBuildBoatEvent();
    static void OnBuildNewBoat(const std::shared_ptr<BoatData>& boat);
    static bool InFleet(const std::shared_ptr<BoatData>& boat);

    static std::unique_ptr<BoatLogic> s_Instance;
    static std::vector<std::shared_ptr<BoatBaseData>> s_AllBoatList;
    static std::vector<std::shared_ptr<CannonData>> s_AllCannonList;
    static BoatList s_BoatDataList;
    // The same boats by the land they work at, each by its place in the fleet; looked up
    // only. A whole fleet may leave one land in a turn, so taking a boat out is not a scan.
    static std::unordered_map<int32_t, std::map<uint64_t, std::shared_ptr<BoatData>>> s_BoatsByWorkLand;
    static uint64_t s_FleetOrder;
    // The same boats' states and work lands, in the same order.
    static FleetRoll s_Roll;
    static std::vector<std::shared_ptr<BuildingBoatData>> s_BuildingBoatList;
    static int32_t s_BoatLimitNum;
    static int32_t s_BoatSerial;

    Time::TimerHandle m_BuildTimer;
};

} // namespace Kestrola::Vexo::Logic::Boat

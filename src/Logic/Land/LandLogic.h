#pragma once
#include "Data/Initial/InitialInfo.h"
#include "Data/Land/FogInfo.h"
#include "Data/Land/SettlementInfo.h"
#include "Engine/Task.h"
#include "Logic/BaseLogic.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/RouteCache.h"
#include "Logic/Land/RouteGraph.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class SailData;
}

namespace Kestrola::Vexo::Logic::Land {

// The player's map of lands during a game: the known lands in the order they became
// known, the fogs still closed, the home land, and the shortest sea routes.
class LandLogic final : public BaseLogic {
public:
    static LandLogic& Instance();

    // A game is set up for the chosen country: home land, starting coin and fleet, and the
    // lands known from the start.
    static void OnInit(const Data::Initial::InitialInfo& info);
    void OnDestroy() override;
    // Makes the lands known, each once, in the order given.
    static void OnUnlockLandList(std::span<const int32_t> unlockList);

    static std::shared_ptr<LandData> GetLandDataById(int32_t landId);
    // The same land without taking a share of it, for the checks run over every land.
    static LandData* FindLandData(int32_t landId);
    static int32_t CurMainLandId() { return s_MainLandId; }
    static const std::vector<const Data::Land::FogInfo*>& CurLockFogList() { return s_LockFogList; }
    // The known lands sorted by their table sort id; equal ids keep the order they came.
    static const std::vector<std::shared_ptr<LandData>>& GetUnlockLandList() { return s_SortedLandList; }
    static const std::vector<std::shared_ptr<LandData>>& AllLandData() { return s_LandList; }
    // Changes whenever the known lands change (one becomes known, the map is torn down), so
    // a list made from them can be kept until then.
    static uint64_t LandsVersion() { return s_LandsVersion; }

    // Shows the map at start-up, stepwise: the sea scene, the fogs, the map's UI package,
    // then LAND_MAP_START for the map view.
    static Engine::Task ShowLandMapSync();
    static void EnterMap();
    static void CheckUnlockFog();
    // Lifts at most one fog that the land's exploration has reached and broadcasts
    // LAND_FOG_UNLOCK with it (a const Data::Land::FogInfo*).
    static void CheckLandUnlock(const LandData& land);

    // The shortest route, start and end included, or none. A game searches each pair of
    // lands once and keeps the route for its orders' checks and voyages.
    static std::optional<std::vector<int32_t>> SearchPath(int32_t startId, int32_t endId);
    // Routes asked for, and route searches made, since the program started (for the
    // whole-game figures).
    static uint64_t RouteLookupCount() { return s_LookupCount; }
    static uint64_t SearchCount() { return s_Routes.Searches(); }
    static std::optional<std::vector<int32_t>> GetSailList(int32_t startId, int32_t endId) { return SearchPath(startId, endId); }
    static std::shared_ptr<Boat::SailData> CreateSailData(int32_t startId, int32_t endId);
    // The route's length: every line along it; none when no route joins the lands.
    static std::optional<int32_t> CaculateLandSailDistance(int32_t endId);
    static std::optional<int32_t> CaculateLandSailDistance(int32_t startId, int32_t endId);
    // The route graph of the loaded land table (the data tool and benchmarks use it too).
    static RouteGraph MakeRouteGraph();

    // A free site for a new settlement on the land, or none when every site is taken.
    static const Data::Land::SettlementInfo* RandomSettlement(int32_t landId);
    static bool humanThanAboriginal(int32_t landId, uint64_t human);
    static bool humanThanRegime(int32_t landId, uint64_t human);
    static int32_t GetSettlementTotalCount();
    // The sum of every settlement's last yearly tax.
    static uint64_t CaculateTotalTax();

private:
    static void AddLand(int32_t landId);
    // The land's highest closed fog need, as LandData::SetFogNeed keeps it.
    static uint64_t FogNeedOf(int32_t landId);
    static RouteGraph& Graph();

    static constexpr int32_t kFirstMainLandId = 6;

    static std::unique_ptr<LandLogic> s_CurInstance;
    static std::unordered_map<int32_t, std::shared_ptr<LandData>> s_dicLandMap; // looked up, never walked
    static std::vector<std::shared_ptr<LandData>> s_LandList; // the same lands, as they came
    static std::vector<std::shared_ptr<LandData>> s_SortedLandList; // and by sort id
    static std::vector<const Data::Land::FogInfo*> s_LockFogList;
    static int32_t s_MainLandId;
    static std::unique_ptr<RouteGraph> s_RouteGraph;
    static RouteCache s_Routes;
    static inline uint64_t s_LookupCount = 0;
    static inline uint64_t s_LandsVersion = 0;
};

} // namespace Kestrola::Vexo::Logic::Land

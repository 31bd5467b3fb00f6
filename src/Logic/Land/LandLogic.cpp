/*
 * Holds the lands the player knows, the fogs still closed and the routes between lands. Exploring
 * makes the known world grow: LandData::UpdateExplore calls CheckLandUnlock, which opens a fog,
 * adds the lands it unlocks and announces it. The state is static, so OnInit sets it up for a game
 * and OnDestroy winds it down. CheckUnlockFog has to run on entering the map, because until then
 * no fog is listed as closed. Settlements and tax are counted over the known lands.
 */
#include "Logic/Land/LandLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/SailData.h"
#include "Logic/GameRandom.h"
#include "Logic/IUIViews.h"
#include "Logic/Land/LandDominance.h"
#include "Logic/Land/LandSettlementData.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "Logic/ReleaseLater.h"
#include "Logic/StepEachFrame.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Land {

using Common::MessengerEventDef;
using Common::MessengerMode;
using Data::Land::FogInfo;
using Data::Land::SettlementInfo;

std::unique_ptr<LandLogic> LandLogic::s_CurInstance;
std::unordered_map<int32_t, std::shared_ptr<LandData>> LandLogic::s_dicLandMap;
// In the order the lands became known, while the sorted list follows the sort id; both share their
// objects with s_dicLandMap.
std::vector<std::shared_ptr<LandData>> LandLogic::s_LandList;
std::vector<std::shared_ptr<LandData>> LandLogic::s_SortedLandList;
// Points at fogs of the static data. CheckUnlockFog rebuilds the list, and CheckLandUnlock takes
// single fogs out in between.
std::vector<const FogInfo*> LandLogic::s_LockFogList;
int32_t LandLogic::s_MainLandId = LandLogic::kFirstMainLandId;
std::unique_ptr<RouteGraph> LandLogic::s_RouteGraph;
// Holds answers found on s_RouteGraph, so it is cleared wherever a new graph is made.
RouteCache LandLogic::s_Routes;

namespace {

// The scene of the land map and its UI package.
constexpr const char* kSeaScene = "sea";
constexpr const char* kMapPackage = "package_map";

// A land's exploration against a fog's need, which the table holds as a signed int.
bool Reaches(uint64_t explore, int32_t need) { return need <= 0 || explore >= static_cast<uint64_t>(need); }

// A land without table info sorts as 0.
int32_t SortId(const LandData& land) { return land.CurLandInfo() ? land.CurLandInfo()->SortId() : 0; }

} // namespace

LandLogic& LandLogic::Instance()
{
    if (!s_CurInstance)
        s_CurInstance = std::make_unique<LandLogic>();
    return *s_CurInstance;
}

void LandLogic::OnInit(const Data::Initial::InitialInfo& info)
{
    s_MainLandId = info.LandId();
    s_RouteGraph = std::make_unique<RouteGraph>(MakeRouteGraph());
    s_Routes.Clear();
    Player::PlayerLogic::OnAddCoinEvent(Common::SaturateInt<uint64_t>(info.Coin()));
    Boat::BoatLogic::OnInit(info);
    // The main land goes in ahead of the default ones; if their list names it again, AddLand
    // ignores it.
    AddLand(s_MainLandId);
    OnUnlockLandList(Data::StaticData::LandMgr().DefaultUnlockList());
    // Comes last because it empties the flag lists: a flag raised earlier in this method would be
    // lost.
    LandDominance::OnInit();
}

void LandLogic::OnDestroy()
{
    // The lands go over the next frames, their work with them untouched: the calendar's
    // teardown takes back every timer the work holds.
    ReleaseLater::KeepAll(s_LandList);
    s_MainLandId = 0;
    ++s_LandsVersion;
    s_dicLandMap.clear();
    s_SortedLandList.clear();
    s_LockFogList.clear();
    // Moving the graph out leaves s_RouteGraph null, so a later call of Graph builds a new one.
    ReleaseLater::Keep(std::shared_ptr<const RouteGraph>(std::move(s_RouteGraph)));
    s_Routes.ClearLater();
    LandDominance::OnDestroy();
}

void LandLogic::AddLand(int32_t landId)
{
    // Adding a known land again must not replace its object, which holds its counters and work,
    // nor enter it twice in the lists.
    if (s_dicLandMap.contains(landId))
        return;
    auto land = std::make_shared<LandData>(landId);
    ++s_LandsVersion;
    // A new LandData starts with a fog need of 0, so it is told of the fogs closed now instead of
    // waiting for the next CheckUnlockFog.
    land->SetFogNeed(FogNeedOf(landId));
    s_dicLandMap.emplace(landId, land);
    // After the lands of the same sort id, so those keep the order they came in.
    auto at = std::upper_bound(s_SortedLandList.begin(), s_SortedLandList.end(), SortId(*land),
                               [](int32_t id, const auto& other) { return id < SortId(*other); });
    // With sort ids 1, 2, 2, 5 a new 2 goes in just before the 5.
    s_SortedLandList.insert(at, land);
    s_LandList.push_back(std::move(land));
}

void LandLogic::OnUnlockLandList(std::span<const int32_t> unlockList)
{
    for (int32_t landId : unlockList)
        AddLand(landId);
}

std::shared_ptr<LandData> LandLogic::GetLandDataById(int32_t landId)
{
    auto it = s_dicLandMap.find(landId);
    return it == s_dicLandMap.end() ? nullptr : it->second;
}

// The bare pointer does not keep the land alive, so it is for use at once; GetLandDataById gives a
// share that can be held longer.
LandData* LandLogic::FindLandData(int32_t landId)
{
    auto it = s_dicLandMap.find(landId);
    return it == s_dicLandMap.end() ? nullptr : it->second.get();
}

// ---- map and fogs ----

Engine::Task LandLogic::ShowLandMapSync()
{
    co_await StepEachFrame(UIViews().LoadSceneSync(kSeaScene));
    // Done before the UI package loads, so both the UI and the listeners of LAND_MAP_START meet
    // fogs that are up to date.
    CheckUnlockFog();
    co_await StepEachFrame(UIViews().LoadUISync(kMapPackage));
    Common::Messenger<>::Broadcast(MessengerEventDef::LAND_MAP_START, MessengerMode::DONT_REQUIRE_LISTENER);
}

void LandLogic::EnterMap()
{
    // The same steps as ShowLandMapSync without loading the scene or the UI.
    CheckUnlockFog();
    Common::Messenger<>::Broadcast(MessengerEventDef::LAND_MAP_START, MessengerMode::DONT_REQUIRE_LISTENER);
}

void LandLogic::CheckUnlockFog()
{
    // Starts over from the table: a fog is closed while its target land is unknown or explored too
    // little. Fixed fogs can drop out here when their need is reached, whereas CheckLandUnlock
    // passes them over.
    s_LockFogList.clear();
    for (const FogInfo* fog : Data::StaticData::FogMgr().AllFogList()) {
        auto land = GetLandDataById(fog->TargetLandId());
        if (!land || !Reaches(land->Explore(), fog->Explore()))
            s_LockFogList.push_back(fog);
    }
    // A second pass, since a land's need is the highest among its closed fogs and the list has to
    // be complete first.
    for (const auto& land : s_LandList)
        land->SetFogNeed(FogNeedOf(land->CurLandId()));
}

uint64_t LandLogic::FogNeedOf(int32_t landId)
{
    // Fogs of 50 and 120 over one land give 120. Negative needs are left out because the cast
    // would turn them into huge numbers.
    uint64_t need = 0;
    for (const FogInfo* fog : s_LockFogList)
        if (fog->TargetLandId() == landId && fog->Explore() >= 0)
            need = std::max(need, static_cast<uint64_t>(fog->Explore()));
    return need;
}

void LandLogic::CheckLandUnlock(const LandData& land)
{
    // Opens at most one fog per call, the first in the list that the land reaches. With needs of
    // 50 and 80 in that order and exploration at 100, the 50 opens now and the 80 at a later
    // update. Returning after the erase also keeps the loop off an iterator that is no longer
    // valid.
    for (auto it = s_LockFogList.begin(); it != s_LockFogList.end(); ++it) {
        const FogInfo* fog = *it;
        if (fog->IsFixed() || fog->TargetLandId() != land.CurLandId() || !Reaches(land.Explore(), fog->Explore()))
            continue;
        // Taken out before FogNeedOf runs, which would otherwise still count it.
        s_LockFogList.erase(it);
        // The land's own exploration goes on to tell what it still wants.
        if (auto* known = FindLandData(land.CurLandId()))
            known->SetFogNeed(FogNeedOf(land.CurLandId()));
        // The new lands are added before the broadcast, so listeners can already look them up.
        OnUnlockLandList(fog->UnlockList());
        Common::Messenger<const FogInfo*>::Broadcast(MessengerEventDef::LAND_FOG_UNLOCK, fog,
                                                     MessengerMode::DONT_REQUIRE_LISTENER);
        return;
    }
}

// ---- routes ----

RouteGraph LandLogic::MakeRouteGraph()
{
    std::vector<RouteGraph::LandNode> nodes;
    // Every land of the table becomes a node, known to the player or not, so the graph stays valid
    // when lands are added.
    for (const auto& [id, land] : Data::StaticData::LandMgr().AllLand()) {
        auto& node = nodes.emplace_back();
        node.LandId = id;
        node.IsRegimeLead = land->Type() == Common::LandType::RegimeLead;
        for (const auto& line : land->LineList())
            node.Lines.push_back({line.EndId(), line.Dictance()});
    }
    return RouteGraph(nodes);
}

RouteGraph& LandLogic::Graph()
{
    // Covers calls made before OnInit or after OnDestroy. Cached routes belong to an earlier graph
    // and must go.
    if (!s_RouteGraph) {
        s_RouteGraph = std::make_unique<RouteGraph>(MakeRouteGraph());
        s_Routes.Clear();
    }
    return *s_RouteGraph;
}

std::optional<std::vector<int32_t>> LandLogic::SearchPath(int32_t startId, int32_t endId)
{
    // Counts every request, including those the cache can answer.
    ++s_LookupCount;
    return s_Routes.Find(Graph(), startId, endId, s_MainLandId);
}

std::shared_ptr<Boat::SailData> LandLogic::CreateSailData(int32_t startId, int32_t endId)
{
    return std::make_shared<Boat::SailData>(startId, endId);
}

std::optional<int32_t> LandLogic::CaculateLandSailDistance(int32_t endId) { return CaculateLandSailDistance(s_MainLandId, endId); }

std::optional<int32_t> LandLogic::CaculateLandSailDistance(int32_t startId, int32_t endId)
{
    Boat::SailData sail(startId, endId);
    // An end that cannot be reached gives no value, which a caller can tell from a distance of 0.
    if (!sail.HasRoute())
        return std::nullopt;
    return sail.Distance();
}

// ---- settlements ----

const SettlementInfo* LandLogic::RandomSettlement(int32_t landId)
{
    const auto* info = Data::StaticData::LandMgr().GetLandById(landId);
    if (!info)
        return nullptr;
    // Sites are compared by address below, so what is gathered here has to point into the land's
    // own settlement list.
    std::vector<const SettlementInfo*> taken;
    for (const auto& role : Player::RegimeForces().GetRegimeLandDatas(landId))
        if (role && role->CurSettlement())
            taken.push_back(role->CurSettlement());
    if (auto land = GetLandDataById(landId)) {
        if (auto* own = dynamic_cast<const SettlementData*>(land->CurBuildData().get()); own && own->CurSettlementInfo())
            taken.push_back(own->CurSettlementInfo());
    }
    std::vector<const SettlementInfo*> free;
    // Specified sites are never drawn. Of five sites with one specified and two others taken, two
    // remain and the index is 0 or 1.
    for (const auto& site : info->SettlementList())
        if (!site.IsSpecify() && std::find(taken.begin(), taken.end(), &site) == taken.end())
            free.push_back(&site);
    if (free.empty())
        return nullptr;
    return free[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(free.size())))];
}

bool LandLogic::humanThanAboriginal(int32_t landId, uint64_t human)
{
    auto natives = Player::AboriginalForces().GetAboriginalData(landId);
    // A land without natives passes, and equal numbers favour the player.
    return !natives || human >= natives->TotalHuman();
}

bool LandLogic::humanThanRegime(int32_t landId, uint64_t human)
{
    // Regimes without a settlement here are no rivals, and a tie does not count against the
    // player.
    for (const auto& role : Player::RegimeForces().GetRegimeLandDatas(landId))
        if (role && role->CurSettlement() && human < role->TotalHuman())
            return false;
    return true;
}

int32_t LandLogic::GetSettlementTotalCount()
{
    int32_t count = 0;
    for (const auto& land : s_LandList) {
        uint64_t human = land->Human();
        // Zero people are ruled out first, because a land without rivals would pass both
        // comparisons with none. Numbers alone decide, whatever the kind of work.
        if (human != 0 && humanThanAboriginal(land->CurLandId(), human) && humanThanRegime(land->CurLandId(), human))
            ++count;
    }
    Engine::Log::Debug("Get Player settlement total ={}", count);
    return count;
}

uint64_t LandLogic::CaculateTotalTax()
{
    uint64_t total = 0;
    // The build type alone is not enough: FightFail drops the work without touching the type. The
    // cast then gives null and the land adds nothing.
    for (const auto& land : s_LandList)
        if (land->GetBuildType() == Common::LandBuildType::Settlement)
            if (auto* work = dynamic_cast<const LandSettlementData*>(land->CurBuildData().get()))
                total = Common::SaturateAdd(total, work->EachTax());
    return total;
}

} // namespace Kestrola::Vexo::Logic::Land

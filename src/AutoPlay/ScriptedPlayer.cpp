#include "AutoPlay/ScriptedPlayer.h"

#include "Data/StaticData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "UI/Ship/UI_BuildBoat_Window.h"

#include <algorithm>
#include <utility>

namespace Kestrola::Vexo::AutoPlay {

using Logic::Boat::BoatLogic;
using Common::BoatState;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
constexpr auto StateBit = Logic::Boat::FleetRoll::StateBit;

namespace {

// A stream of its own: even with the game's seed the player never repeats the game's draws.
constexpr uint64_t kPlayerStream = 0x6a09e667f3bcc909ULL;
constexpr int kTries = 3;
constexpr int32_t kTasksAhead = 2;
constexpr int32_t kBattleHostility = 30;
// A worked land is guarded once its most hostile force passes this; at most one boat in
// kGuardShare stands guard.
constexpr int32_t kGuardHostility = 60;
constexpr size_t kGuardShare = 3;

float CommonValue(Common::CommonType type) { return Data::StaticData::CommonMgr().GetCommonValue(type); }

// The land's most hostile force is halfway to a guard's call.
bool InDanger(const Logic::Land::LandData& land)
{
    auto rival = land.MostHostileRole();
    return rival && rival->EnemyValue() >= kGuardHostility / 2;
}

// An armed boat lying free at one of the player's worked lands, away from home.
bool IsGuard(const Logic::Boat::BoatData& boat)
{
    if (boat.CurBoatState() != BoatState::Free || boat.GetBoatFireValue() <= 0 ||
        boat.DelongLandId() == LandLogic::CurMainLandId())
        return false;
    const auto* land = LandLogic::FindLandData(boat.DelongLandId());
    return land && land->CurBuildData();
}

uint64_t BoatCost(int32_t price) { return UI::Ship::UI_BuildBoat_Window::BuildingBoatCoinBuff(price); }

// The hands take the land as the land map shares it.
std::shared_ptr<Logic::Land::LandData> Shared(const Logic::Land::LandData& land)
{
    return LandLogic::GetLandDataById(land.CurLandId());
}

} // namespace

ScriptedPlayer::ScriptedPlayer(int actEveryFrames) : m_ActEveryFrames(std::max(1, actEveryFrames)) {}

void ScriptedPlayer::OnGameStart(uint64_t seed)
{
    m_Random.Seed(seed, kPlayerStream);
    m_Counts = {};
    m_Lands.Forget();
}

void ScriptedPlayer::OnFrame(int64_t gameFrame)
{
    if (gameFrame % m_ActEveryFrames == 0)
        TakeTurn();
}

void ScriptedPlayer::TakeTurn()
{
    ++m_Counts.turns;
    m_Lands.BeginTurn();
    const auto& lands = m_Lands.Lands();
    // Cannons first, so that the guards chosen next are armed.
    FitCannons();
    GuardLands(lands);
    OrderBoats();
    WorkLands(lands);
    Research();
    BuildBoats();
    StartBattles(lands);
    WatchAdverts(lands);
    ChangeMind(lands);
}

uint64_t ScriptedPlayer::Reserve() const
{
    return static_cast<uint64_t>(std::max(0.0f, CommonValue(Common::CommonType::BuildSettlement)));
}

void ScriptedPlayer::OrderBoats()
{
    m_Lands.Refresh();
    const Places& tradeLands = m_Lands.TradePlaces();
    const Places& exploreLands = m_Lands.ExplorePlaces();
    const Places none;
    const size_t fleetSize = BoatLogic::CurAllBoatDataList().size();
    const size_t maxGuards = fleetSize / kGuardShare;
    const size_t maxExplorers = fleetSize / 2;
    size_t guards = 0;
    size_t explorers = BoatLogic::CountInState(BoatState::Search);
    const auto order = [&](const BoatPtr& boat) {
        const bool wasExploring = boat->CurBoatState() == BoatState::Search;
        OrderBoat(boat, tradeLands, explorers < maxExplorers ? exploreLands : none);
        explorers += (boat->CurBoatState() == BoatState::Search) - wasExploring;
    };
    // The fleet as it stood, each boat in its state at its turn; only the boats there is
    // something to do for are looked at (trading ones only while there is land to explore).
    const uint32_t wanted = StateBit(BoatState::None) | StateBit(BoatState::Free) | StateBit(BoatState::Search) |
                            (exploreLands.empty() ? 0u : StateBit(BoatState::Trade));
    for (auto walk = BoatLogic::WalkFleet(); walk.NextIn(wanted);) {
        switch (walk.State()) {
        case BoatState::None:
        case BoatState::Free: {
            const BoatPtr boat = walk.Boat();
            // A guard stays while its land is in danger and the guards are few enough.
            if (IsGuard(*boat) && guards < maxGuards && InDanger(*LandLogic::FindLandData(boat->DelongLandId())))
                ++guards;
            else
                order(boat);
            break;
        }
        case BoatState::Search: {
            const auto* land = LandLogic::FindLandData(walk.WorkLandId());
            if (!land || !land->WantsExplore())
                order(walk.Boat());
            break;
        }
        case BoatState::Trade:
            if (Chance(2))
                OrderBoat(walk.Boat(), none, explorers < maxExplorers ? exploreLands : none);
            break;
        default: break;
        }
    }
}

bool ScriptedPlayer::OrderBoat(const BoatPtr& boat, const Places& tradeLands, const Places& exploreLands)
{
    const auto& lands = m_Lands.Lands();
    // Now and then a free boat joins a battle on one of the player's lands.
    if (boat->CurBoatState() == BoatState::Free && Chance(30))
        for (const uint32_t place : tradeLands) {
            const Land& land = *lands[place];
            if (land.CurBuildData() && Logic::Player::FightEntry().HasFight(land.CurLandId()) &&
                m_Hands->SendBoat(boat, BoatState::Sail, land.CurLandId()))
                return true;
        }
    const bool trade = !tradeLands.empty() && (exploreLands.empty() || Chance(60));
    const auto& targets = trade ? tradeLands : exploreLands;
    if (targets.empty())
        return false;
    for (int i = 0; i < kTries; ++i) {
        const Land& land = *lands[Pick(targets)];
        if (m_Hands->SendBoat(boat, trade ? BoatState::Trade : BoatState::Search, land.CurLandId())) {
            ++(trade ? m_Counts.tradeOrders : m_Counts.exploreOrders);
            return true;
        }
    }
    return false;
}

void ScriptedPlayer::GuardLands(const Lands& lands)
{
    if (!Chance(20))
        return;
    // Walks over the fleet as it stands: on the screens it changes while the hands run frames.
    size_t guards = 0;
    for (auto walk = BoatLogic::WalkFleet(); walk.NextIn(StateBit(BoatState::Free));)
        guards += IsGuard(*walk.Boat());
    if (guards * kGuardShare >= BoatLogic::CurAllBoatDataList().size())
        return;
    // The worked land most in danger that no armed boat of the player's guards yet.
    const Land* target = nullptr;
    int32_t danger = kGuardHostility - 1;
    for (const Land* land : lands) {
        auto rival = land->CurBuildData() ? land->MostHostileRole() : nullptr;
        if (rival && rival->EnemyValue() > danger && BoatLogic::FilterFightByLandId(land->CurLandId()) <= 0) {
            target = land;
            danger = rival->EnemyValue();
        }
    }
    if (!target)
        return;
    for (auto walk = BoatLogic::WalkFleet(); walk.NextIn(StateBit(BoatState::Free) | StateBit(BoatState::Trade));) {
        const BoatPtr boat = walk.Boat();
        if (boat->GetBoatFireValue() > 0 && !IsGuard(*boat) &&
            m_Hands->SendBoat(boat, BoatState::Sail, target->CurLandId())) {
            ++m_Counts.guardOrders;
            return;
        }
    }
}

void ScriptedPlayer::WorkLands(const Lands& lands)
{
    for (const Land* land : lands) {
        if (land->CurLandBuildProcess() == Common::LandBuildProcess::Settlement && Chance(50) && m_Hands->Settle(Shared(*land)))
            ++m_Counts.worksStarted;
        const auto& work = land->CurBuildData();
        if (!work || work->TaskNum() >= kTasksAhead || !Chance(60))
            continue;
        const auto cost = static_cast<uint64_t>(std::max(0.0f, work->CalculateBaseCost()));
        if (PlayerLogic::CurCoin() >= cost + Reserve() && m_Hands->QueueTask(Shared(*land)))
            ++m_Counts.tasksQueued;
    }
}

void ScriptedPlayer::Research()
{
    using Logic::Building::BuildingLogic;
    if (BuildingLogic::GetResearchBuilding())
        return;
    std::vector<Logic::Building::BuildingData*> stopped;
    std::vector<Logic::Building::BuildingData*> open;
    const uint64_t coin = PlayerLogic::CurCoin();
    for (const auto& tree : BuildingLogic::BuildingDataList())
        for (const auto& row : tree->BuildingDataList())
            for (const auto& building : row) {
                if (building->Status() == Common::BuildingStatus::Stop)
                    stopped.push_back(building.get());
                const auto spend = static_cast<uint64_t>(std::max(0, building->CurBuildingInfo().Spend()));
                if (building->Status() == Common::BuildingStatus::Unlock && spend + Reserve() <= coin)
                    open.push_back(building.get());
            }
    // The building window's order: start or resume the tapped one, then stop the others.
    if (!stopped.empty()) {
        m_Hands->Research(*stopped.front());
        return;
    }
    if (open.empty() || !Chance(50))
        return;
    if (m_Hands->Research(*Pick(open)))
        ++m_Counts.researchStarted;
}

void ScriptedPlayer::BuildBoats()
{
    if (!BoatLogic::CanAddBuild() || !Chance(20))
        return;
    std::vector<std::pair<int32_t, uint64_t>> affordable;
    for (const auto& type : BoatLogic::AllBoatTypeBaseList())
        if (type->IsOpen() && type->CurBoatInfo()) {
            const uint64_t cost = BoatCost(type->CurBoatInfo()->Price());
            if (cost + 2 * Reserve() <= PlayerLogic::CurCoin())
                affordable.emplace_back(type->CurBoatId(), cost);
        }
    if (affordable.empty())
        return;
    if (m_Hands->BuildBoat(Pick(affordable).first))
        ++m_Counts.boatsOrdered;
}

void ScriptedPlayer::FitCannons()
{
    if (!Chance(50))
        return;
    // The add-cannon window's choice: the buyable cannon with the highest id.
    std::shared_ptr<Logic::Boat::CannonData> cannon;
    for (const auto& entry : BoatLogic::AllCannons())
        if (entry->IsOpen() && (!cannon || entry->Id() >= cannon->Id()))
            cannon = entry;
    if (!cannon || cannon->Price() <= 0)
        return;
    const auto price = static_cast<uint64_t>(cannon->Price());
    // Nothing to spend: no boat would get any.
    if (PlayerLogic::CurCoin() <= Reserve())
        return;
    for (const auto& boat : BoatLogic::CurAllBoatDataList()) {
        if (boat->CurBoatState() == BoatState::Fight)
            continue;
        // A quarter of the hold for cannons, the rest for goods.
        int32_t aboard = 0;
        for (const auto& goods : boat->GoodsList())
            if (goods->EGoodsType() == Common::GoodsType::Cannon)
                aboard += goods->CurNum();
        const int32_t cap = boat->GetAttributeValue(Common::BoatAttr::Cap);
        const int32_t room = std::min(cap / 4 - aboard, cap - boat->GetCurGoodsNum());
        const uint64_t coin = PlayerLogic::CurCoin();
        if (room <= 0 || coin <= Reserve())
            continue;
        const auto num = static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(room), (coin - Reserve()) / price));
        if (num > 0 && m_Hands->AddCannons(boat, *cannon, num))
            m_Counts.cannonsBought += num;
        return;
    }
}

void ScriptedPlayer::StartBattles(const Lands& lands)
{
    if (!Chance(5))
        return;
    for (const Land* land : lands) {
        if (!land->CurBuildData())
            continue;
        // The most hostile force first: few are hostile enough to be worth the whole list.
        const auto rival = land->MostHostileRole();
        if (!rival || rival->EnemyValue() < kBattleHostility)
            continue;
        // Without free boats there is no battle; that is cheaper to ask than the force list.
        if (BoatLogic::FilterFightByLandId(land->CurLandId()) <= 0)
            continue;
        const auto roles = land->GetRoleDatas();
        // The hostility list refuses a battle while any force of the land fights.
        if (std::any_of(roles.begin(), roles.end(), [](const auto& r) { return r->IsFight(); }))
            continue;
        if (land->CalculateTotalFight() > rival->CalculateTotalFight()) {
            if (m_Hands->Battle(Shared(*land)))
                ++m_Counts.battlesStarted;
            return;
        }
    }
}

void ScriptedPlayer::WatchAdverts(const Lands& lands)
{
    if (!Chance(10))
        return;
    // The ship information window's buttons, each while adverts of its kind are left; an
    // advert without the advert service counts as watched at once.
    for (const Land* land : lands) {
        if (!land->CurBuildData() || !Logic::Fight::FightLogic::GetFightLandData(land->CurLandId()))
            continue;
        const auto kind = static_cast<Common::AdType>(m_Random.Range(2, 5));
        if (m_Hands->Advert(kind, land->CurLandId()))
            ++m_Counts.adverts;
        return;
    }
}

void ScriptedPlayer::ChangeMind(const Lands& lands)
{
    if (!Chance(3))
        return;
    switch (m_Random.Below(4)) {
    case 0:
        // The land detail window refunds a waiting task.
        for (const Land* land : lands)
            if (land->CurBuildData() && land->CurBuildData()->TaskNum() >= kTasksAhead && m_Hands->CancelTask(Shared(*land))) {
                ++m_Counts.cancels;
                return;
            }
        return;
    case 1:
        // The shipyard takes its last order off and refunds it in full.
        if (m_Hands->CancelLastBuild())
            ++m_Counts.cancels;
        return;
    case 2:
        if (auto* building = Logic::Building::BuildingLogic::GetResearchBuilding(); building && m_Hands->Research(*building))
            ++m_Counts.researchPaused;
        return;
    default: {
        const auto& fleet = BoatLogic::CurAllBoatDataList();
        if (fleet.size() <= 3)
            return;
        BoatPtr weakest;
        for (const auto& boat : fleet)
            if (boat->CurBoatState() != BoatState::Fight && (!weakest || boat->GetTotalFight() < weakest->GetTotalFight()))
                weakest = boat;
        if (weakest && m_Hands->SellBoat(weakest))
            ++m_Counts.boatsSold;
        return;
    }
    }
}

} // namespace Kestrola::Vexo::AutoPlay

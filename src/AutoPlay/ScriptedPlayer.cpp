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
#include <iterator>
#include <limits>
#include <utility>

namespace Kestrola::Vexo::AutoPlay {

using Logic::Boat::BoatLogic;
using Common::BoatState;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;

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

bool IsForeignHome(const Logic::Land::LandData& land)
{
    return !land.CurLandInfo() || land.CurLandInfo()->Type() == Common::LandType::RegimeLead;
}

// What exploring a land could still open, as it stands for one turn (exploration moves
// only while the calendar runs): the settlement threshold, the products and the fogs.
class ExploreNeeds {
public:
    ExploreNeeds() : m_SettlementSearch(CommonValue(Common::CommonType::BuildSettlementSearch))
    {
        // The most exploration a closed fog over each land asks for.
        for (const auto* fog : LandLogic::CurLockFogList())
            if (fog->Explore() >= 0)
                m_FogNeeds.emplace_back(fog->TargetLandId(), fog->Explore());
        std::sort(m_FogNeeds.begin(), m_FogNeeds.end());
    }

    // More exploring would open something: the settlement threshold, a product or a fog.
    bool Wants(const Logic::Land::LandData& land) const
    {
        const uint64_t explore = land.Explore();
        if (static_cast<float>(explore) < m_SettlementSearch)
            return true;
        for (const auto& product : land.ProductList())
            if (!product.IsLock() && product.LandProductInfo().SearchParam() > explore)
                return true;
        // The last of the land's entries holds its highest need.
        auto next = std::upper_bound(m_FogNeeds.begin(), m_FogNeeds.end(),
                                     std::pair{land.CurLandId(), std::numeric_limits<int32_t>::max()});
        return next != m_FogNeeds.begin() && std::prev(next)->first == land.CurLandId() &&
               static_cast<uint64_t>(std::prev(next)->second) > explore;
    }

private:
    float m_SettlementSearch;
    std::vector<std::pair<int32_t, int32_t>> m_FogNeeds; // (land, need), sorted
};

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

} // namespace

ScriptedPlayer::ScriptedPlayer(int actEveryFrames) : m_ActEveryFrames(std::max(1, actEveryFrames)) {}

void ScriptedPlayer::OnGameStart(uint64_t seed)
{
    m_Random.Seed(seed, kPlayerStream);
    m_Counts = {};
}

void ScriptedPlayer::OnFrame(int64_t gameFrame)
{
    if (gameFrame % m_ActEveryFrames == 0)
        TakeTurn();
}

void ScriptedPlayer::TakeTurn()
{
    ++m_Counts.turns;
    std::vector<LandPtr> lands;
    for (const auto& land : LandLogic::GetUnlockLandList())
        if (land->CurLandId() != LandLogic::CurMainLandId() && !IsForeignHome(*land))
            lands.push_back(land);
    // Cannons first, so that the guards chosen next are armed.
    FitCannons();
    GuardLands(lands);
    OrderBoats(lands);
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

void ScriptedPlayer::OrderBoats(const std::vector<LandPtr>& lands)
{
    std::vector<LandPtr> tradeLands;
    std::vector<LandPtr> exploreLands;
    tradeLands.reserve(lands.size());
    exploreLands.reserve(lands.size());
    const ExploreNeeds needs;
    for (const auto& land : lands) {
        if (land->hasUnlockProduct())
            tradeLands.push_back(land);
        if (needs.Wants(*land))
            exploreLands.push_back(land);
    }
    const std::vector<LandPtr> none;
    // A copy: an order may change the fleet's list.
    const auto fleet = BoatLogic::CurAllBoatDataList();
    const size_t maxGuards = fleet.size() / kGuardShare;
    const size_t maxExplorers = fleet.size() / 2;
    size_t guards = 0;
    size_t explorers = 0;
    for (const auto& boat : fleet)
        explorers += boat->CurBoatState() == BoatState::Search;
    const auto order = [&](const BoatPtr& boat) {
        const bool wasExploring = boat->CurBoatState() == BoatState::Search;
        OrderBoat(boat, tradeLands, explorers < maxExplorers ? exploreLands : none);
        explorers += (boat->CurBoatState() == BoatState::Search) - wasExploring;
    };
    for (const auto& boat : fleet) {
        switch (boat->CurBoatState()) {
        case BoatState::None:
        case BoatState::Free:
            // A guard stays while its land is in danger and the guards are few enough.
            if (IsGuard(*boat) && guards < maxGuards && InDanger(*LandLogic::FindLandData(boat->DelongLandId())))
                ++guards;
            else
                order(boat);
            break;
        case BoatState::Search: {
            const auto* land = LandLogic::FindLandData(boat->WorkLandId());
            if (!land || !needs.Wants(*land))
                order(boat);
            break;
        }
        case BoatState::Trade:
            if (!exploreLands.empty() && Chance(2))
                OrderBoat(boat, none, explorers < maxExplorers ? exploreLands : none);
            break;
        default: break;
        }
    }
}

bool ScriptedPlayer::OrderBoat(const BoatPtr& boat, const std::vector<LandPtr>& tradeLands,
                               const std::vector<LandPtr>& exploreLands)
{
    // Now and then a free boat joins a battle on one of the player's lands.
    if (boat->CurBoatState() == BoatState::Free && Chance(30))
        for (const auto& land : tradeLands)
            if (land->CurBuildData() && Logic::Player::FightEntry().HasFight(land->CurLandId()) &&
                m_Hands->SendBoat(boat, BoatState::Sail, land->CurLandId()))
                return true;
    const bool trade = !tradeLands.empty() && (exploreLands.empty() || Chance(60));
    const auto& targets = trade ? tradeLands : exploreLands;
    if (targets.empty())
        return false;
    for (int i = 0; i < kTries; ++i) {
        const auto& land = Pick(targets);
        if (m_Hands->SendBoat(boat, trade ? BoatState::Trade : BoatState::Search, land->CurLandId())) {
            ++(trade ? m_Counts.tradeOrders : m_Counts.exploreOrders);
            return true;
        }
    }
    return false;
}

void ScriptedPlayer::GuardLands(const std::vector<LandPtr>& lands)
{
    if (!Chance(20))
        return;
    // A copy: on the screens the fleet changes while the hands run frames.
    const auto fleet = BoatLogic::CurAllBoatDataList();
    const auto guards = std::count_if(fleet.begin(), fleet.end(), [](const auto& boat) { return IsGuard(*boat); });
    if (static_cast<size_t>(guards) * kGuardShare >= fleet.size())
        return;
    // The worked land most in danger that no armed boat of the player's guards yet.
    LandPtr target;
    int32_t danger = kGuardHostility - 1;
    for (const auto& land : lands) {
        auto rival = land->CurBuildData() ? land->MostHostileRole() : nullptr;
        if (rival && rival->EnemyValue() > danger && BoatLogic::FilterFightByLandId(land->CurLandId()) <= 0) {
            target = land;
            danger = rival->EnemyValue();
        }
    }
    if (!target)
        return;
    for (const auto& boat : fleet)
        if (boat->GetBoatFireValue() > 0 && !IsGuard(*boat) &&
            (boat->CurBoatState() == BoatState::Free || boat->CurBoatState() == BoatState::Trade) &&
            m_Hands->SendBoat(boat, BoatState::Sail, target->CurLandId())) {
            ++m_Counts.guardOrders;
            return;
        }
}

void ScriptedPlayer::WorkLands(const std::vector<LandPtr>& lands)
{
    for (const auto& land : lands) {
        if (land->CurLandBuildProcess() == Common::LandBuildProcess::Settlement && Chance(50) && m_Hands->Settle(land))
            ++m_Counts.worksStarted;
        const auto& work = land->CurBuildData();
        if (!work || work->TaskNum() >= kTasksAhead || !Chance(60))
            continue;
        const auto cost = static_cast<uint64_t>(std::max(0.0f, work->CalculateBaseCost()));
        if (PlayerLogic::CurCoin() >= cost + Reserve() && m_Hands->QueueTask(land))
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

void ScriptedPlayer::StartBattles(const std::vector<LandPtr>& lands)
{
    if (!Chance(5))
        return;
    for (const auto& land : lands) {
        if (!land->CurBuildData())
            continue;
        const auto roles = land->GetRoleDatas();
        // The hostility list refuses a battle while any force of the land fights.
        if (roles.empty() || std::any_of(roles.begin(), roles.end(), [](const auto& r) { return r->IsFight(); }))
            continue;
        const auto& rival = roles.front();
        if (rival->EnemyValue() >= kBattleHostility && BoatLogic::FilterFightByLandId(land->CurLandId()) > 0 &&
            land->CalculateTotalFight() > rival->CalculateTotalFight()) {
            if (m_Hands->Battle(land))
                ++m_Counts.battlesStarted;
            return;
        }
    }
}

void ScriptedPlayer::WatchAdverts(const std::vector<LandPtr>& lands)
{
    if (!Chance(10))
        return;
    // The ship information window's buttons, each while adverts of its kind are left; an
    // advert without the advert service counts as watched at once.
    for (const auto& land : lands) {
        if (!land->CurBuildData() || !Logic::Fight::FightLogic::GetFightLandData(land->CurLandId()))
            continue;
        const auto kind = static_cast<Common::AdType>(m_Random.Range(2, 5));
        if (m_Hands->Advert(kind, land->CurLandId()))
            ++m_Counts.adverts;
        return;
    }
}

void ScriptedPlayer::ChangeMind(const std::vector<LandPtr>& lands)
{
    if (!Chance(3))
        return;
    switch (m_Random.Below(4)) {
    case 0:
        // The land detail window refunds a waiting task.
        for (const auto& land : lands)
            if (land->CurBuildData() && land->CurBuildData()->TaskNum() >= kTasksAhead && m_Hands->CancelTask(land)) {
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

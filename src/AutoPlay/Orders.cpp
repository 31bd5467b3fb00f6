/*
 * Carries out player orders directly on the game logic, each function returning whether the order
 * took effect. Paid orders run their checks first, take the coins next and make the change last,
 * so a refusal at the checks costs nothing. The functions in Orders hold the rules, and the
 * SeamHands methods pass to them, choosing the queue entry or the force themselves where the
 * caller names none. No state is kept here between calls: everything is read from the boats,
 * lands, buildings and static logic classes at the moment of the order.
 */
#include "AutoPlay/Orders.h"

#include "Common/SafeConvert.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandData.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "UI/Ship/UI_BuildBoat_Window.h"

#include <algorithm>

namespace Kestrola::Vexo::AutoPlay {

using Common::BoatState;
using Logic::Boat::BoatLogic;
using Logic::Player::PlayerLogic;

namespace Orders {

bool SendBoat(const PlayerHands::BoatPtr& boat, BoatState state, int32_t landId)
{
    if (!boat || boat->CurBoatState() == BoatState::Fight)
        return false;
    // The order the boat already follows changes nothing.
    const auto& work = boat->CurWorkData();
    if (boat->CurBoatState() == state && work && work->WorkLandId() == landId)
        return true;
    return BoatLogic::OnBoatTaskEvent(boat, state, landId);
}

bool Settle(Logic::Land::LandData& land) { return land.BuildLandEvent(); }

// Without build data the land is refused before the logic is asked to add a task.
bool QueueTask(Logic::Land::LandData& land) { return land.CurBuildData() && land.OnAddTaskEvent(); }

bool CancelTask(Logic::Land::LandData& land) { return land.OnCancelTaskEvent(); }

// One button with three meanings, chosen by the building's status: Unlock starts, Research pauses
// and Stop resumes. Any other status is refused and changes nothing.
bool Research(Logic::Building::BuildingData& building)
{
    switch (building.Status()) {
    case Common::BuildingStatus::Unlock:
        // A start the purse cannot pay for leaves the other research running.
        if (!building.StartResearch())
            return false;
        Logic::Building::BuildingLogic::StopOtherResearch(building.BuildingId());
        return true;
    case Common::BuildingStatus::Research: building.StopResearch(); return true;
    case Common::BuildingStatus::Stop:
        building.RecoverResearch();
        Logic::Building::BuildingLogic::StopOtherResearch(building.BuildingId());
        return true;
    default: return false;
    }
}

bool BuildBoat(int32_t boatId)
{
    const auto& catalogue = BoatLogic::AllBoatTypeBaseList();
    auto type = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& t) { return t->CurBoatId() == boatId; });
    // The type must be in the catalogue, have its info and be open, and the queue must accept
    // another order. CanAddBuild is asked before any coins are taken.
    if (type == catalogue.end() || !(*type)->CurBoatInfo() || !(*type)->IsOpen() || !BoatLogic::CanAddBuild())
        return false;
    const uint64_t cost = UI::Ship::UI_BuildBoat_Window::BuildingBoatCoinBuff((*type)->CurBoatInfo()->Price());
    if (!PlayerLogic::OnReduceCoinEvent(cost))
        return false;
    if (BoatLogic::AddBuildBoatEvent(boatId, cost))
        return true;
    // The coins were already taken, so a queue that refuses the order gets exactly the same cost
    // paid back.
    PlayerLogic::OnAddCoinEvent(cost);
    return false;
}

bool CancelBuild(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry)
{
    // Taken off the queue first: only an order still queued is refunded.
    if (!entry || !BoatLogic::RemoveBuildBoatEvent(entry))
        return false;
    PlayerLogic::OnAddCoinEvent(entry->CostPrice());
    return true;
}

bool AddCannons(const PlayerHands::BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num)
{
    // A count of zero or less must stop here, because num is cast to unsigned below and -1 would
    // become an enormous quantity.
    if (!boat || !cannon.IsOpen() || num <= 0)
        return false;
    const auto price = Common::SaturateInt<uint64_t>(cannon.Price());
    // The product saturates rather than wraps, so a huge price times a huge count stays
    // unaffordable instead of turning into a small cost.
    if (!PlayerLogic::OnReduceCoinEvent(Common::SaturateMul<uint64_t>(price, static_cast<uint64_t>(num))))
        return false;
    // The goods carry the price of one cannon and the count, not the total: 3 cannons at 50 take
    // 150 coins, yet are stored as 50 and 3.
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, cannon.Id(),
                                                           static_cast<float>(price), num));
    return true;
}

bool SellBoat(const PlayerHands::BoatPtr& boat) { return boat && BoatLogic::OnSellBoatEvent(boat); }

bool Battle(const Logic::Land::LandData& land, const std::shared_ptr<Logic::Player::RoleData>& role)
{
    const auto roles = land.GetRoleDatas();
    if (!role || std::any_of(roles.begin(), roles.end(), [](const auto& r) { return r->IsFight(); }))
        return false;
    role->OnFight();
    return true;
}

bool Advert(Common::AdType kind, int32_t landId)
{
    // Looked up before anything is spent, since the counters below are not given back.
    if (!Logic::Fight::FightLogic::GetFightLandData(landId))
        return false;
    // A kind other than AddAttribute and AddBlood is paid from the speed adverts.
    const bool spent = kind == Common::AdType::AddAttribute ? PlayerLogic::SpendAddAttribute()
                       : kind == Common::AdType::AddBlood   ? PlayerLogic::SpendAddBlood()
                                                            : PlayerLogic::SpendAddSpeed();
    if (spent)
        Logic::Fight::FightLogic::OnAdAttributeEvent(kind, landId);
    return spent;
}

} // namespace Orders

bool SeamHands::SendBoat(const BoatPtr& boat, BoatState state, int32_t landId)
{
    return Orders::SendBoat(boat, state, landId);
}

bool SeamHands::CancelLastBuild()
{
    const auto& queue = BoatLogic::AllBuildingBoatList();
    return !queue.empty() && Orders::CancelBuild(queue.back());
}

bool SeamHands::AddCannons(const BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num)
{
    return Orders::AddCannons(boat, cannon, num);
}

bool SeamHands::Battle(const LandPtr& land)
{
    const auto roles = land->GetRoleDatas();
    // The first force in the land's list is the one fought, and a land without forces is refused.
    // The land pointer must not be null.
    return !roles.empty() && Orders::Battle(*land, roles.front());
}

} // namespace Kestrola::Vexo::AutoPlay

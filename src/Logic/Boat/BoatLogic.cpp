/*
 * The fleet is kept in three views that must agree: a list in joining order, a map by work land,
 * and a roll of states and work lands. Each boat gets a rising order number on joining, which keys
 * the map and the roll's updates. OnInit adds the starting boats and the build queue adds later
 * ones: only its first entry is timed, StartBuildTask delivers it, and CheckBuildBoatEvent starts
 * the next. The state is static except for the build timer, which lives in the instance made on
 * first use.
 */
#include "Logic/Boat/BoatLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/SumData.h"
#include "Logic/ReleaseLater.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatState;
using Common::MessengerEventDef;
using Common::MessengerMode;
using Time::TimeLogic;

std::unique_ptr<BoatLogic> BoatLogic::s_Instance;
std::vector<std::shared_ptr<BoatBaseData>> BoatLogic::s_AllBoatList;
std::vector<std::shared_ptr<CannonData>> BoatLogic::s_AllCannonList;
BoatLogic::BoatList BoatLogic::s_BoatDataList;
std::unordered_map<int32_t, std::map<uint64_t, std::shared_ptr<BoatData>>> BoatLogic::s_BoatsByWorkLand;
// Incremented before use, so the first boat gets 1 and 0 stays free to mean outside the fleet.
// OnDestroy does not reset it.
uint64_t BoatLogic::s_FleetOrder = 0;
FleetRoll BoatLogic::s_Roll;
std::vector<std::shared_ptr<BuildingBoatData>> BoatLogic::s_BuildingBoatList;
int32_t BoatLogic::s_BoatLimitNum = 0;
int32_t BoatLogic::s_BoatSerial = 0;

BoatLogic& BoatLogic::Instance()
{
    if (!s_Instance)
        s_Instance = std::make_unique<BoatLogic>();
    return *s_Instance;
}

void BoatLogic::OnInit(const Data::Initial::InitialInfo& info)
{
    for (int32_t boatId : info.BoatList())
        AddNewBoat(std::make_shared<BoatData>(boatId, ++s_BoatSerial));
    s_BoatLimitNum = info.BoatLimit();
    for (const auto* row : Data::StaticData::BoatMgr().AllBoats())
        s_AllBoatList.push_back(std::make_shared<BoatBaseData>(*row));
    for (const auto* row : Data::StaticData::CannonMgr().AllCannonList())
        if (!row->IsAiDefault())
            s_AllCannonList.push_back(std::make_shared<CannonData>(*row));
}

void BoatLogic::OnDestroy()
{
    s_AllBoatList.clear();
    s_AllCannonList.clear();
    // With the order at 0, NoteState ignores the boat, so state changes while it is torn down
    // below cannot reach the cleared roll.
    for (const auto& boat : s_BoatDataList)
        boat->m_FleetOrder = 0;
    s_BoatsByWorkLand.clear();
    s_Roll.Clear();
    // A big fleet with its tasks and cargo is too much to free in one frame.
    for (const auto& boat : s_BoatDataList) {
        // The task is handed over before DestroyBoat, which drops the boat's own pointer to it.
        ReleaseLater::Keep(boat->CurWorkData());
        boat->DestroyBoat();
        ReleaseLater::Keep(boat);
    }
    s_BoatDataList.clear();
    s_BuildingBoatList.clear();
    if (m_BuildTimer)
        TimeLogic::Respwan(m_BuildTimer);
    m_BuildTimer.Reset();
}

void BoatLogic::AddNewBoat(const std::shared_ptr<BoatData>& boat)
{
    s_BoatDataList.push_back(boat);
    // The order number must be set before the roll and the land map take the boat, as both use it
    // as the key. The broadcast comes last, so listeners find the boat in all three views.
    boat->m_FleetOrder = ++s_FleetOrder;
    s_Roll.Join(boat->m_FleetOrder, boat->CurBoatState(), boat->WorkLandId());
    ListUnderWorkLand(*boat);
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(MessengerEventDef::MAINLAND_REFRESH_BOAT, boat,
                                                            MessengerMode::DONT_REQUIRE_LISTENER);
}

bool BoatLogic::InFleet(const std::shared_ptr<BoatData>& boat)
{
    return std::find(s_BoatDataList.begin(), s_BoatDataList.end(), boat) != s_BoatDataList.end();
}

bool BoatLogic::OnBoatTaskEvent(const std::shared_ptr<BoatData>& boat, BoatState eState, int32_t targetLandId)
{
    // A fighting boat leaves its battle only by retreating.
    if (!boat || boat->CurBoatState() == BoatState::Fight)
        return false;
    return boat->ChangeWorkTask(eState, targetLandId);
}

bool BoatLogic::OnSellBoatEvent(const std::shared_ptr<BoatData>& boat)
{
    // Membership is tested first: a null pointer matches no entry, so the state is read only from
    // a real boat. This also stops a second sale of the same boat from paying again.
    if (!InFleet(boat) || boat->CurBoatState() == BoatState::Fight)
        return false;
    Player::PlayerLogic::OnAddCoinEvent(boat->SellBoatPrice());
    return DestroyBoatEvent(boat);
}

bool BoatLogic::DestroyBoatEvent(const std::shared_ptr<BoatData>& boat)
{
    auto it = std::find(s_BoatDataList.begin(), s_BoatDataList.end(), boat);
    if (it == s_BoatDataList.end())
        return false;
    // The roll needs the boat's index in the list, so it must be told before the erase makes the
    // iterator invalid.
    s_Roll.Leave(static_cast<size_t>(it - s_BoatDataList.begin()), boat);
    s_BoatDataList.erase(it);
    Unlist(*boat);
    // Cleared only after Unlist, which finds the boat in the land map by this number.
    boat->m_FleetOrder = 0;
    // Sent once the boat has left all views but before DestroyBoat, so listeners can still read
    // its task.
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(MessengerEventDef::REMOVE_BOAT, boat,
                                                            MessengerMode::DONT_REQUIRE_LISTENER);
    boat->DestroyBoat();
    return true;
}

BoatLogic::BoatList BoatLogic::GetBoatListByLandId(int32_t landId)
{
    // The result is a copy, so a caller can give orders that move boats between lands while
    // walking it. The map's keys rise with joining, which gives fleet order.
    BoatList boats;
    if (auto it = s_BoatsByWorkLand.find(landId); it != s_BoatsByWorkLand.end()) {
        boats.reserve(it->second.size());
        for (const auto& [order, boat] : it->second)
            boats.push_back(boat);
    }
    return boats;
}

void BoatLogic::Unlist(const BoatData& boat)
{
    auto it = s_BoatsByWorkLand.find(boat.m_ListedLandId);
    if (it == s_BoatsByWorkLand.end())
        return;
    auto& boats = it->second;
    auto listed = boats.find(boat.m_FleetOrder);
    if (listed == boats.end() || listed->second.get() != &boat)
        return; // a boat just joining the fleet
    boats.erase(listed);
    // Lands without boats are dropped from the map, so an entry found there has at least one boat.
    if (boats.empty())
        s_BoatsByWorkLand.erase(it);
}

void BoatLogic::ListUnderWorkLand(BoatData& boat)
{
    // Unlist may release the map's pointer to the boat, so this one keeps the boat alive until it
    // is moved into the new land's list.
    std::shared_ptr<BoatData> held = boat.shared_from_this();
    Unlist(boat);
    boat.m_ListedLandId = boat.WorkLandId();
    s_Roll.SetWorkLand(boat.m_FleetOrder, boat.m_ListedLandId);
    s_BoatsByWorkLand[boat.m_ListedLandId].emplace(boat.m_FleetOrder, std::move(held));
}

void BoatLogic::NoteState(const BoatData& boat)
{
    if (boat.m_FleetOrder != 0)
        s_Roll.SetState(boat.m_FleetOrder, boat.CurBoatState());
}

BoatLogic::BoatList BoatLogic::GetFreeBoatByLandId(int32_t landId)
{
    BoatList boats;
    // This goes by where the boat lies, not by its task's land, so the map by work land cannot
    // answer it and the whole fleet is scanned.
    for (const auto& boat : s_BoatDataList)
        if (boat->DelongLandId() == landId &&
            (boat->CurBoatState() == BoatState::Free || boat->CurBoatState() == BoatState::Fight))
            boats.push_back(boat);
    return boats;
}

int32_t BoatLogic::FilterFightByLandId(int32_t landId)
{
    int32_t fight = 0;
    // Boats already fighting or under way to the land are left out, and the sum stops at the
    // integer limit instead of wrapping.
    for (const auto& boat : GetBoatListByLandId(landId))
        if (boat->CurBoatState() == BoatState::Free)
            fight = Common::SaturateAdd(fight, boat->GetAttributeValue(Common::BoatAttr::Fight));
    return fight;
}

// ---- shipyard ----

bool BoatLogic::CanAddBuild()
{
    // Counted in 64 bits so the sum cannot overflow. With a limit of 5, four boats and one queued
    // order leave 0, so no further order fits.
    const auto used = static_cast<int64_t>(s_BoatDataList.size()) + static_cast<int64_t>(s_BuildingBoatList.size());
    return static_cast<int64_t>(s_BoatLimitNum) - used > 0;
}

std::shared_ptr<BuildingBoatData> BoatLogic::AddBuildBoatEvent(int32_t boatId, uint64_t price)
{
    auto entry = std::make_shared<BuildingBoatData>(boatId, price);
    if (!entry->CurBoatInfo()) {
        Engine::Log::Error("BoatLogic AddBuildBoatEvent has unknown boat, {}", boatId);
        return nullptr;
    }
    s_BuildingBoatList.push_back(entry);
    CheckBuildBoatEvent();
    return entry;
}

void BoatLogic::CheckBuildBoatEvent()
{
    if (s_BuildingBoatList.empty())
        return;
    auto& timer = Instance().m_BuildTimer;
    if (!timer)
        timer = TimeLogic::GetCustomTimer();
    const auto& first = s_BuildingBoatList.front();
    // An order added behind a running build must not restart that build's time.
    if (first->IsBuilding())
        return;
    first->StartBuild();
    timer.Start(&BoatLogic::StartBuildTask, static_cast<float>(first->TotalTime()));
}

bool BoatLogic::RemoveBuildBoatEvent(const std::shared_ptr<BuildingBoatData>& buildingBoat)
{
    auto it = std::find(s_BuildingBoatList.begin(), s_BuildingBoatList.end(), buildingBoat);
    if (it == s_BuildingBoatList.end())
        return false;
    // Only the entry being built has the timer running. Left running, it would deliver whichever
    // entry came first after the erase.
    if (buildingBoat->IsBuilding())
        Instance().m_BuildTimer.Stop();
    s_BuildingBoatList.erase(it);
    CheckBuildBoatEvent();
    return true;
}

std::shared_ptr<BuildingBoatData> BoatLogic::GetBuildingBoatData()
{
    return s_BuildingBoatList.empty() ? nullptr : s_BuildingBoatList.front();
}

int32_t BoatLogic::BuildingBoatBuff(int32_t spendTime)
{
    const auto* buff = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(Common::BuffType::BuildingBoatIncrease));
    if (!buff)
        return spendTime;
    const int32_t result = buff->BuildingBoatIncrease(spendTime);
    Engine::Log::Debug("造船效率Buff 当前={}buff减少后={}", spendTime, result);
    return result;
}

void BoatLogic::StartBuildTask()
{
    if (s_BuildingBoatList.empty())
        return;
    // A copy of the pointer, not a reference into the queue, so the entry stays valid and can be
    // found again if the queue changes during delivery.
    const auto entry = s_BuildingBoatList.front();
    OnBuildNewBoat(std::make_shared<BoatData>(entry->CurBoatId(), ++s_BoatSerial));
    // The new boat's listeners may have changed the queue: the delivered entry is taken
    // off wherever it is now.
    auto it = std::find(s_BuildingBoatList.begin(), s_BuildingBoatList.end(), entry);
    if (it != s_BuildingBoatList.end())
        s_BuildingBoatList.erase(it);
    CheckBuildBoatEvent();
}

void BoatLogic::OnBuildNewBoat(const std::shared_ptr<BoatData>& boat)
{
    AddNewBoat(boat);
    const auto* row = boat->CurBoatInfo();
    Player::PlayerLogic::AddSumData(
        Player::SumData(Common::DialogueType::BuildBoat, TimeLogic::CurTime(), row ? row->Name() : std::string()));
}

// ---- buff effects ----

void BoatLogic::IncreaseBoatLimitNum(int32_t num)
{
    s_BoatLimitNum = Common::SaturateAdd(s_BoatLimitNum, num);
    Engine::Log::Debug("IncreaseBoatLimitNum num={}curNum={}", num, s_BoatLimitNum);
}

void BoatLogic::UnlockBoat(int32_t boatId)
{
    // Only the catalogue entry is opened; boats in the fleet are not touched, and an id without an
    // entry changes nothing.
    for (const auto& type : s_AllBoatList)
        if (type->CurBoatId() == boatId)
            type->SetIsOpen(true);
}

void BoatLogic::UnlockCannon(int32_t cannonId)
{
    for (const auto& cannon : s_AllCannonList)
        if (cannon->Id() == cannonId)
            cannon->SetIsOpen(true);
}

void BoatLogic::UpdateAllBoatProperty()
{
    // Fleet boats and catalogue types are separate objects with their own attributes, so both must
    // be updated for the shipyard and the fleet to agree.
    for (const auto& boat : s_BoatDataList)
        boat->UpdateBoatProperty();
    for (const auto& type : s_AllBoatList)
        type->UpdateBoatProperty();
}

} // namespace Kestrola::Vexo::Logic::Boat

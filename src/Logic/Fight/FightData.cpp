/*
 * Runs one side of a battle for a land, the player's or a rival's, with its boats and a shared
 * blood pool. OnInit gathers both, StartFight sets the boats going, AddShedBlood takes each hit
 * and CheckBoat clears out boats that are lost or gone back; Win or Lose then settles the land or
 * the role and ends in StopFight. IsSelf picks the owner: LandLogic and BoatLogic for the player,
 * m_CurRoleData for a rival. The pool is counted apart from the blood of the single boats, so a
 * change to one does not by itself change the other.
 */
#include "Logic/Fight/FightData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Fight/FightRivals.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/RoleData.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Fight {

using Boat::BoatData;
using Common::BoatAttr;
using Common::CommonType;
using Common::Existence;

namespace {

float Durable(const BoatData& boat) { return static_cast<float>(boat.GetAttributeValue(BoatAttr::Durable)); }

} // namespace

FightData::FightData(int32_t landId, Common::ForceType curForceType) : m_LandId(landId), m_CurForceType(curForceType) {}

void FightData::OnInit(std::shared_ptr<Player::RoleData> roleData, Common::Callback<int32_t> attackEvent)
{
    m_AttackEvent = std::move(attackEvent);
    m_CurRoleData = std::move(roleData);
    // The role's force type replaces the one from the constructor, and does so before the side is
    // chosen below.
    if (m_CurRoleData)
        m_CurForceType = m_CurRoleData->CurForceType();
    if (IsSelf()) {
        if (auto land = Land::LandLogic::GetLandDataById(m_LandId)) {
            m_Human = land->Human();
            m_prospersity = land->Prosperity();
        }
        // Of the player's boats at this land only the free ones join, whereas a rival brings every
        // boat its role lists.
        for (const auto& boat : Boat::BoatLogic::GetBoatListByLandId(m_LandId))
            if (boat->CurBoatState() == Common::BoatState::Free)
                m_BoatList.push_back(boat);
    } else if (m_CurRoleData) {
        m_Human = m_CurRoleData->TotalHuman();
        m_prospersity = m_CurRoleData->CurProsperity();
        const auto& boats = m_CurRoleData->BoatDatas();
        m_BoatList.insert(m_BoatList.end(), boats.begin(), boats.end());
    }
    // People and boats share one pool: 100 people at a rate of 0.5, prosperity 40 at 0.25 and
    // boats with 300 and 200 Durable give 50 + 10 + 500 = 560.
    float pool = PeopleBlood();
    for (const auto& boat : m_BoatList) {
        boat->ChangeFightState(m_AttackEvent);
        pool += Durable(*boat);
    }
    m_BloodValue = m_TotalBloodValue = pool;
    BroadcastBlood();
}

float FightData::PeopleBlood() const
{
    const auto& common = Data::StaticData::CommonMgr();
    return common.GetCommonValue(CommonType::BloodHumanConvert) * static_cast<float>(m_Human) +
           common.GetCommonValue(CommonType::BloodProsperityConvert) * static_cast<float>(m_prospersity);
}

float FightData::FullBlood() const
{
    // Counts the boats still in the list at their full Durable, not at the blood they have left.
    float blood = PeopleBlood();
    for (const auto& boat : m_BoatList)
        blood += Durable(*boat);
    return blood + m_TempBlood;
}

void FightData::BroadcastBlood() const
{
    // A battle may change its blood with nobody listening, so a missing listener is allowed.
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::LAND_FIGHT_ADDBLOOD, m_LandId,
                                          Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

void FightData::StartFight()
{
    for (const auto& boat : m_BoatList)
        boat->StartFight();
}

void FightData::StopFight()
{
    for (const auto& boat : m_BoatList) {
        boat->StopFight();
        // A rival's boat fired on a timer of its own; the player's fires on its task timer,
        // which goes on to repair.
        if (!IsSelf())
            boat->ReleaseTimer();
    }
    if (m_CurRoleData)
        m_CurRoleData->StopFight();
    // The role is told to stop before it is let go, so anything that needs it, as Win and Lose do,
    // has to come before StopFight. The boat list stays filled for RejoinFight or DestroyBoats.
    m_CurRoleData.reset();
    m_TempBlood = 0;
}

void FightData::AddShedBlood(int32_t value)
{
    m_SheldBloodQueue.push_back(value);
    // The pool takes the whole hit, also the part no boat can absorb. With boats at 30 and 50
    // blood and a hit of 100, 20 is left when the list runs empty, yet the pool drops by 100.
    m_BloodValue -= static_cast<float>(value);
    const bool isEnemy = !IsSelf();
    // What one boat cannot take goes on to the next, so one shot may sink several.
    while (!m_BoatList.empty() && value > 0) {
        const auto pick = static_cast<size_t>(GameRandom().Range(0, static_cast<int>(m_BoatList.size())));
        value = m_BoatList[pick]->ShedBloodEvent(value, isEnemy);
        // Clears out a sunk boat before the next pick, so it cannot be drawn again and the loop
        // ends once no boats remain.
        CheckBoat();
    }
}

void FightData::CheckBoat()
{
    // Collects first and removes afterwards, because erasing inside this loop would invalidate its
    // iterators. The queue's shared pointers keep each boat alive until its owner has been dealt
    // with.
    for (const auto& boat : m_BoatList)
        if (boat->CurExistence() == Existence::Dead || boat->CurExistence() == Existence::Back)
            m_WaitDeadQueue.push_back(boat);
    while (!m_WaitDeadQueue.empty()) {
        auto boat = std::move(m_WaitDeadQueue.front());
        m_WaitDeadQueue.pop_front();
        if (auto it = std::find(m_BoatList.begin(), m_BoatList.end(), boat); it != m_BoatList.end())
            m_BoatList.erase(it);
        // A boat that went back only leaves this battle; its owner keeps it.
        if (boat->CurExistence() != Existence::Dead)
            continue;
        // A sunk boat its owner no longer lists is still destroyed, so its timer comes back.
        const bool removed = IsSelf() ? Boat::BoatLogic::DestroyBoatEvent(boat)
                                      : (m_CurRoleData && m_CurRoleData->RemoveBoat(boat));
        if (!removed)
            boat->DestroyBoat();
    }
}

void FightData::JoinBoat(const std::shared_ptr<BoatData>& boat)
{
    m_BoatList.push_back(boat);
    m_TotalBloodValue += Durable(*boat);
    m_BloodValue += Durable(*boat);
    boat->ChangeFightState(m_AttackEvent);
    boat->StartFight();
}

void FightData::AddBoat(const std::shared_ptr<BoatData>& boat)
{
    JoinBoat(boat);
    BroadcastBlood();
}

void FightData::AddBoats(const Boats& boats)
{
    // The whole group joins before the one broadcast, so listeners see the final pool and not each
    // step.
    for (const auto& boat : boats)
        JoinBoat(boat);
    BroadcastBlood();
}

void FightData::RefreshTempBuff(const std::shared_ptr<Buff::BuffData>& buff)
{
    for (const auto& boat : m_BoatList)
        boat->AddTempBuffEvent(buff);
}

void FightData::CurBloodAddTempBuff(const Buff::BuffData& buff)
{
    for (const auto& boat : m_BoatList)
        boat->CurBloodAddTempBuff(buff);
}

void FightData::UpdateBlood(float blood)
{
    m_TempBlood += blood;
    const float oldTotal = m_TotalBloodValue;
    for (const auto& boat : m_BoatList)
        boat->ChangeFightState(m_AttackEvent);
    m_TotalBloodValue = FullBlood();
    // The blood left moves by as much as the total: if 50 extra lifts the total from 560 to 610, a
    // side with 300 left goes to 350 and keeps the damage it has taken.
    m_BloodValue += m_TotalBloodValue - oldTotal;
    BroadcastBlood();
}

void FightData::UpdateBlood()
{
    m_TotalBloodValue = FullBlood();
    float boatsBlood = 0;
    for (const auto& boat : m_BoatList)
        boatsBlood += boat->CurBlood();
    // Raises the pool when the boats hold more than it does, and does not lower it: 250 against
    // boats with 280 becomes 280, against boats with 200 it stays 250.
    m_BloodValue = std::max(m_BloodValue, boatsBlood);
    BroadcastBlood();
}

void FightData::Win(uint64_t human, uint64_t prosperity)
{
    if (IsSelf()) {
        if (auto land = Land::LandLogic::GetLandDataById(m_LandId)) {
            land->UpdateHuman(human);
            land->UpdateProsperity(prosperity);
        }
    } else if (m_CurRoleData) {
        m_CurRoleData->UpdateProsperity(prosperity);
        m_CurRoleData->UpdateHuman(human);
    }
    StopFight();
}

void FightData::Lose()
{
    if (IsSelf()) {
        if (auto land = Land::LandLogic::GetLandDataById(m_LandId))
            land->FightFail();
    } else if (m_CurRoleData) {
        // ReleaseLand runs first, since the boats to drop depend on what the role still lists
        // afterwards and on whether its force is gone.
        DropBoatsLeftBehind(FightRivals::ReleaseLand(*m_CurRoleData));
    }
    StopFight();
}

void FightData::DropBoatsLeftBehind(bool forceGone)
{
    const auto& held = m_CurRoleData->BoatDatas();
    // Boats the role still lists move to the front in their old order, the rest to the back. With
    // A, B and C in battle and A and C still held, B is destroyed; when the force is gone all
    // three are. A partition keeps the back part intact, which remove_if would not, and the loop
    // below needs those pointers.
    auto left = std::stable_partition(m_BoatList.begin(), m_BoatList.end(), [&](const auto& boat) {
        return !forceGone && std::find(held.begin(), held.end(), boat) != held.end();
    });
    for (auto it = left; it != m_BoatList.end(); ++it)
        (*it)->DestroyBoat();
    m_BoatList.erase(left, m_BoatList.end());
}

// Takes the boats already in the list back into battle and leaves the blood pool as it is. A null
// tempBuffs means there are none to restore.
void FightData::RejoinFight(const BuffList* tempBuffs)
{
    for (const auto& boat : m_BoatList) {
        // Back in Fight before entering, so the boat keeps the blood it has left; its buffs
        // before, so it fires with them.
        boat->ChangeBoatState(Common::BoatState::Fight);
        if (tempBuffs)
            boat->RestoreTempBuffs(*tempBuffs);
        boat->ChangeFightState(m_AttackEvent);
    }
}

bool FightData::CanDoDamage() const
{
    // Blood and fire must belong to the same boat: one that is afloat without fire and one that is
    // sunk with fire give false, as does an empty list.
    return std::any_of(m_BoatList.begin(), m_BoatList.end(),
                       [](const auto& boat) { return boat->CurBlood() > 0 && boat->GetBoatFireValue() > 0; });
}

void FightData::DestroyBoats()
{
    // Clearing the list would only drop this side's hold on the boats, so each is destroyed
    // explicitly first.
    for (const auto& boat : m_BoatList)
        boat->DestroyBoat();
    m_BoatList.clear();
}

} // namespace Kestrola::Vexo::Logic::Fight

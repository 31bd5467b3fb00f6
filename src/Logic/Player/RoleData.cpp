/*
 * Keeps a foreign force's hostility, battle state, boats and strength totals. A change of
 * hostility is clamped and then tested for launching a battle, while OnFight starts one directly;
 * both go through FightEntry, and StopFight returns the force to peace. New boats join the fleet
 * at once, and during a battle they also wait in a second list until CheckFightBoat passes them
 * on. Starting a battle uses shared_from_this, so a shared_ptr must own the force.
 */
#include "Logic/Player/RoleData.h"

#include "Common/SafeConvert.h"
#include "Data/Common/RuleConstants.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/PeopleStrength.h"
#include "Logic/ReleaseLater.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Player {

using Common::BoatAttr;
using Common::SaturateAdd;
using Common::SaturateCast;

namespace {
constexpr int32_t kMaxEnemyValue = 100;
}

RoleData::RoleData(int32_t landId, Common::ForceType forceType) : m_LandId(landId), m_CurForceType(forceType) {}

void RoleData::UpdateEnemyValue(int32_t value)
{
    // From 90, a value of 20 ends at 100 and a value of -120 at 0.
    m_EnemyValue = std::clamp(SaturateAdd(m_EnemyValue, value), 0, kMaxEnemyValue);
    OnFightLaunchEvent();
}

void RoleData::OnFightLaunchEvent()
{
    if (m_IsFight || m_EnemyValue < kMaxEnemyValue)
        return;
    m_EnemyValue = kMaxEnemyValue;
    // Marked first: a battle that ends at once stops the force again.
    m_IsFight = true;
    // A refused start clears the mark but leaves hostility at 100, so the next update that keeps
    // it there tries again.
    if (!FightEntry().StartFight(shared_from_this(), true))
        m_IsFight = false;
}

void RoleData::OnFight()
{
    if (m_IsFight)
        return;
    // Marked before the start here too, so that a StopFight from within StartFight is not
    // overwritten afterwards.
    m_IsFight = true;
    if (!FightEntry().StartFight(shared_from_this(), false))
        m_IsFight = false;
}

void RoleData::StopFight()
{
    m_IsFight = false;
    m_EnemyValue = 0;
}

void RoleData::UpdateHuman(uint64_t human) { m_TotalHuman = SaturateAdd(m_TotalHuman, human); }

void RoleData::UpdateProsperity(uint64_t prosperity) { m_TotalProsperity = SaturateAdd(m_TotalProsperity, prosperity); }

uint64_t RoleData::TotalPower() const
{
    // Boats only; CalculateTotalFight adds the people's strength to this.
    float total = 0;
    for (const auto& boat : m_BoatList)
        total += boat->GetTotalFight();
    return SaturateCast<uint64_t>(total);
}

uint64_t RoleData::CalculateTotalFight() const { return SaturateAdd(TotalPower(), PeopleStrength(m_TotalHuman, m_TotalProsperity)); }

uint64_t RoleData::CalculateTotalBlood() const
{
    // The people's share is the same here and in CalculateCurBlood, so the two differ only by what
    // the boats contribute.
    uint64_t blood = PeopleStrength(m_TotalHuman, m_TotalProsperity);
    for (const auto& boat : m_BoatList)
        blood = SaturateAdd(blood, Common::SaturateInt<uint64_t>(boat->GetAttributeValue(BoatAttr::Durable)));
    return blood;
}

uint64_t RoleData::CalculateCurBlood() const
{
    uint64_t blood = PeopleStrength(m_TotalHuman, m_TotalProsperity);
    for (const auto& boat : m_BoatList)
        blood = SaturateAdd(blood, SaturateCast<uint64_t>(boat->CurBlood()));
    return blood;
}

void RoleData::CheckFightBoat()
{
    if (m_IsFight && !m_FightNewBoatList.empty())
        FightEntry().AddEnemyBoats(*this, m_FightNewBoatList);
    // Cleared in peace as well, so no boat left waiting is carried into a later battle.
    m_FightNewBoatList.clear();
}

bool RoleData::RemoveBoat(const std::shared_ptr<Boat::BoatData>& boatData)
{
    // Compares pointers, so another boat with the same data doesn't match.
    auto it = std::find(m_BoatList.begin(), m_BoatList.end(), boatData);
    if (it == m_BoatList.end())
        return false;
    m_BoatList.erase(it);
    boatData->DestroyBoat();
    return true;
}

void RoleData::LetBoatsGoAtGameEnd()
{
    // A boat waiting for battle is in both lists and is queued twice; its memory goes with the
    // later entry.
    ReleaseLater::KeepAll(m_BoatList);
    ReleaseLater::KeepAll(m_FightNewBoatList);
}

bool RoleData::HasRoomForBoat()
{
    const auto limit = static_cast<size_t>(Data::Common::ForceBoatLimit(
        Data::StaticData::CommonMgr().GetCommonInfo(Common::CommonType::ForceBoatLimit)));
    // With a limit of 10, the tenth boat can still be bought and the eleventh can't.
    if (m_BoatList.size() < limit)
        return true;
    // A regime's holding may be shared out to twice a year; the line comes once.
    const int32_t year = Time::TimeLogic::CurTime().Year();
    if (m_BoatLimitLogYear != year) {
        m_BoatLimitLogYear = year;
        Engine::Log::Warning("RoleData boat limit reached, no more boats bought this year, force={} land={} boats={}",
                             RigimeName(), m_LandId, m_BoatList.size());
    }
    return false;
}

void RoleData::AddArmedBoat(int32_t boatId, int32_t cannonId, int32_t cannonNum, float cannonPrice)
{
    auto boat = std::make_shared<Boat::BoatData>(boatId);
    boat->SetDelongLandId(m_LandId);
    // A count of zero leaves the hold empty instead of adding goods with no amount.
    if (cannonNum > 0)
        boat->AddGoods(std::make_shared<Boat::GoodsData>(Common::GoodsType::Cannon, cannonId, cannonPrice, cannonNum));
    m_BoatList.push_back(boat);
    if (m_IsFight)
        m_FightNewBoatList.push_back(boat);
}

} // namespace Kestrola::Vexo::Logic::Player

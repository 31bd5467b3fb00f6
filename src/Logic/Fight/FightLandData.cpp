/*
 * Runs a battle at one land from its set-up to the shot that decides it. Both sides report their
 * boats' shots through callbacks; a shot comes off the other side's pool and the pools are checked
 * at once, which can close the battle and hand it to FightLogic for its result. The player's side
 * lasts for the whole battle, while the rival side is replaced when the next waiting force steps
 * in.
 */
#include "Logic/Fight/FightLandData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Fight/FightTipsQueue.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/RoleData.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Fight {

using Common::ForceType;
using Common::MessengerEventDef;
using Common::MessengerMode;

namespace {

// A side's shots reach the battle only while it exists.
Common::Callback<int32_t> ShotsInto(const std::weak_ptr<FightLandData>& fight, void (FightLandData::*target)(int32_t))
{
    // The battle owns the side that keeps this callback, so a strong pointer here would make the
    // two own each other and neither would be freed.
    return [fight, target](int32_t shot) {
        if (auto f = fight.lock())
            (f.get()->*target)(shot);
    };
}

} // namespace

std::shared_ptr<FightLandData> FightLandData::Create(int32_t landId, bool isAuto)
{
    if (!Land::LandLogic::GetLandDataById(landId)) {
        Engine::Log::Error("FightLandData landdata is null , {}", landId);
        return nullptr;
    }
    auto fight = std::make_shared<FightLandData>(landId, isAuto);
    fight->m_SelfFightData = std::make_shared<FightData>(landId, ForceType::Self);
    // Done here and not in the constructor, because the callback needs a weak pointer to the
    // battle and none exists until make_shared has returned.
    fight->m_SelfFightData->OnInit(nullptr, ShotsInto(fight, &FightLandData::OnAttackEnemyEvent));
    return fight;
}

FightLandData::FightLandData(int32_t landId, bool isAuto)
    : m_LandId(landId), m_FightTips(std::make_shared<FightTips>()), m_IsAuto(isAuto)
{
    if (auto land = Land::LandLogic::GetLandDataById(landId))
        m_CurLandInfo = land->CurLandInfo();
}

void FightLandData::AddEnemyFight(const std::shared_ptr<Player::RoleData>& role)
{
    // The rival side is replaced but not cleared, so once a first rival has come, later ones queue
    // here, even while a result is being shown.
    if (m_EnemyFightData) {
        m_WaitEnemyQueue.push_back(role);
        return;
    }
    SetEnemy(role);
    StartFight();
}

void FightLandData::SetEnemy(const std::shared_ptr<Player::RoleData>& role)
{
    m_EnemyFightData = std::make_shared<FightData>(m_LandId, role->CurForceType());
    m_EnemyFightData->OnInit(role, ShotsInto(weak_from_this(), &FightLandData::OnAttackSelfEvent));
}

void FightLandData::StartFight()
{
    // Without a boat that can hurt on either side no shot would ever fall. A boat leaves a
    // battle only when a shot sinks or routs it, and the boat that fired stays, so a battle
    // that starts with damage keeps it.
    if (!m_SelfFightData->CanDoDamage() && !m_EnemyFightData->CanDoDamage()) {
        EndWithoutDamage();
        return;
    }
    const auto& role = m_EnemyFightData->CurRoleData();
    const auto* settlement = role ? role->CurSettlement() : nullptr;
    m_FightTips->SetCurTipsType(m_IsAuto ? FightTipsType::AutoTips : FightTipsType::Tips);
    m_FightTips->SetSettlementName(settlement ? settlement->Name() : std::string());
    m_FightTips->SetLandName(m_CurLandInfo ? m_CurLandInfo->Name() : std::string());
    m_FightTips->SetRegimeName(role ? role->RigimeName() : std::string());
    std::weak_ptr<FightLandData> weak = weak_from_this();
    m_FightTips->SetCloseEvent([weak] {
        if (auto fight = weak.lock())
            fight->OnFightEffect();
    });
    FightTipsQueue::Show(m_FightTips);
    m_SelfFightData->StartFight();
    m_EnemyFightData->StartFight();
    // Set last: shots that arrive while the two sides are still starting are dropped by the
    // handlers.
    m_IsFight = true;
}

void FightLandData::OnFightEffect()
{
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT, m_LandId,
                                          MessengerMode::DONT_REQUIRE_LISTENER);
}

void FightLandData::OnAttackEnemyEvent(int32_t shot)
{
    if (!m_IsFight || !m_EnemyFightData)
        return;
    BroadcastShot();
    m_EnemyFightData->AddShedBlood(shot);
    CheckResult();
}

void FightLandData::OnAttackSelfEvent(int32_t shot)
{
    if (!m_IsFight)
        return;
    BroadcastShot();
    m_SelfFightData->AddShedBlood(shot);
    CheckResult();
}

void FightLandData::BroadcastShot() const
{
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT_SHOT, m_LandId,
                                          MessengerMode::DONT_REQUIRE_LISTENER);
}

void FightLandData::CheckResult()
{
    // The player's pool is tested first, so when both pools stand at 0 the result is Fail. The
    // tips type also records the outcome: PlayerWon reads it in the later steps, so it must not
    // change before they are done.
    if (m_SelfFightData->BloodValue() <= 0)
        m_FightTips->SetCurTipsType(FightTipsType::Fail);
    else if (m_EnemyFightData->BloodValue() <= 0)
        m_FightTips->SetCurTipsType(FightTipsType::Suc);
    else
        return;
    m_IsFight = false;
    // The steps must be queued before the notice, since FightLogic runs the first one at once when
    // no other result is showing; with an empty queue the turn would not pass on.
    FilterSwitchFightEffect();
    Engine::Log::Debug("{}", m_FightEffectQueue.size());
    FightLogic::NoticeFightTips(shared_from_this());
}

// Neither Win nor Lose is called on this path. It can come back here through StartNextEnemy and
// StartFight, but each round takes one rival off the queue, so two waiting rivals mean at most two
// more rounds.
void FightLandData::EndWithoutDamage()
{
    Engine::Log::Debug("FightLandData no side can do damage, the battle ends, land={}", m_LandId);
    m_IsFight = false;
    m_SelfFightData->StopFight();
    m_EnemyFightData->StopFight();
    if (m_WaitEnemyQueue.empty())
        OnFinishFight();
    else
        StartNextEnemy();
}

void FightLandData::StartNextEnemy()
{
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT_FINISH, m_LandId,
                                          MessengerMode::DONT_REQUIRE_LISTENER);
    m_IsAuto = true;
    auto role = std::move(m_WaitEnemyQueue.front());
    m_WaitEnemyQueue.pop_front();
    SetEnemy(role);
    m_SelfFightData->RejoinFight(m_TempBuffList ? &*m_TempBuffList : nullptr);
    StartFight();
}

void FightLandData::AddNewBoatEvent(const std::shared_ptr<Boat::BoatData>& boat)
{
    if (m_TempBuffList) {
        // A boat ordered here took the battle's buffs with its order; it gets each once.
        BuffList missing;
        const auto& held = boat->TempBuffList();
        // Buffs are matched by pointer: with A and B in the battle and A already on the boat, only
        // B is added. A boat without a list gets both.
        for (const auto& buff : *m_TempBuffList)
            if (!held || std::find(held->begin(), held->end(), buff) == held->end())
                missing.push_back(buff);
        boat->AddTempBuffEvent(missing);
    }
    m_SelfFightData->AddBoat(boat);
}

void FightLandData::AddEnemyBoats(const Player::RoleData& role, const FightData::Boats& boats)
{
    if (m_EnemyFightData && m_EnemyFightData->CurRoleData().get() == &role)
        m_EnemyFightData->AddBoats(boats);
}

void FightLandData::OnDestroy()
{
    ReleaseAckTimer();
    m_FightEffectQueue.clear();
    m_IsFight = false;
    m_SelfFightData->DestroyBoats();
    if (m_EnemyFightData)
        m_EnemyFightData->DestroyBoats();
    m_WaitEnemyQueue.clear();
}

void FightLandData::ReleaseAckTimer()
{
    // Clearing the awaited step makes a late acknowledgement fail its check.
    m_AwaitAck = EffectAck::None;
    if (m_AckTimer)
        Time::TimeLogic::Respwan(m_AckTimer);
    m_AckTimer.Reset();
}

} // namespace Kestrola::Vexo::Logic::Fight

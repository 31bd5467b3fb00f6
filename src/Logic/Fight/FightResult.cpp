/*
 * Plays out a decided battle through four queued steps: show the result, announce the flag's
 * removal, apply gains and losses, and pass the turn to the next battle. The first two wait for an
 * acknowledgement, which runs the following step; the third runs the fourth itself. A won battle
 * with rivals waiting then goes on to the next one, otherwise it is closed and leaves the
 * registry.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Fight/FightTipsQueue.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "Logic/Player/SumData.h"
#include "Logic/Time/TimeLogic.h"

// The result of a battle, shown and applied one step at a time. The logic owns the
// sequence: the tips window's close and the map's flag removal acknowledge its steps, and
// a step whose acknowledgement never comes goes on by itself after a while.

namespace Kestrola::Vexo::Logic::Fight {

using Common::MessengerEventDef;
using Common::MessengerMode;

void FightLandData::FilterSwitchFightEffect()
{
    m_FightEffectQueue.push_back(Common::Callback<>::Bind(this, &FightLandData::FightResultEvent));
    m_FightEffectQueue.push_back(Common::Callback<>::Bind(this, &FightLandData::OnFightLossEvent));
    m_FightEffectQueue.push_back(Common::Callback<>::Bind(this, &FightLandData::CheckNextFight));
    m_FightEffectQueue.push_back(Common::Callback<>::Bind(this, &FightLandData::OnFightResultFinishEvent));
}

void FightLandData::RunEffectEvent()
{
    if (m_FightEffectQueue.empty())
        return;
    // The step may finish the battle, which then leaves the registry.
    auto self = shared_from_this();
    // Taken off the queue before it runs, because CheckNextFight calls back into this method and
    // must find the step after its own.
    auto effect = std::move(m_FightEffectQueue.front());
    m_FightEffectQueue.pop_front();
    effect();
}

void FightLandData::AwaitAck(EffectAck ack)
{
    m_AwaitAck = ack;
    // Each wait gets its own number. If wait 1 times out and wait 2 begins, a late window close
    // still carries 1 and is ignored, so it cannot skip a step.
    const uint32_t serial = ++m_AckSerial;
    if (!m_AckTimer)
        m_AckTimer = Time::TimeLogic::GetCustomTimer();
    std::weak_ptr<FightLandData> weak = weak_from_this();
    m_AckTimer.Start([weak, ack, serial] {
        if (auto fight = weak.lock()) {
            Engine::Log::Warning("FightLandData result goes on without its acknowledgement, land={}", fight->m_LandId);
            fight->Acknowledge(ack, serial);
        }
    }, kAckTimeout);
}

void FightLandData::Acknowledge(EffectAck ack, uint32_t serial)
{
    if (m_AwaitAck != ack || m_AckSerial != serial)
        return;
    m_AwaitAck = EffectAck::None;
    // Stopped before the next step runs, as that step may start the same timer for its own wait.
    m_AckTimer.Stop();
    RunEffectEvent();
}

void FightLandData::DoEffectEvent() { Acknowledge(EffectAck::FlagRemove, m_AckSerial); }

void FightLandData::FightResultEvent()
{
    Engine::Log::Error("战斗结果");
    const auto& role = m_EnemyFightData->CurRoleData();
    if (PlayerWon())
        Player::PlayerLogic::AddSumData(Player::SumData(Common::DialogueType::Win, Time::TimeLogic::CurTime(),
                                                        role ? role->RigimeName() : std::string(), m_LandId));
    // Comes before the close event is set, since the lambda captures the serial that this call
    // raises.
    AwaitAck(EffectAck::TipsClose);
    std::weak_ptr<FightLandData> weak = weak_from_this();
    m_FightTips->SetCloseEvent([weak, serial = m_AckSerial] {
        if (auto fight = weak.lock())
            fight->Acknowledge(EffectAck::TipsClose, serial);
    });
    FightTipsQueue::Show(m_FightTips);
}

void FightLandData::OnFightLossEvent()
{
    // Awaited before the broadcast: the map may acknowledge at once.
    AwaitAck(EffectAck::FlagRemove);
    Common::Messenger<std::shared_ptr<FightLandData>>::Broadcast(
        MessengerEventDef::LAND_FLAG_REMOVE, shared_from_this(), MessengerMode::DONT_REQUIRE_LISTENER);
}

void FightLandData::CheckNextFight()
{
    CheckCurFightFinish();
    if (PlayerWon() && !m_WaitEnemyQueue.empty()) {
        // Only the hand-over step is left in the queue. It runs before the next rival steps in, so
        // the queue is empty when that fight adds its own four steps.
        RunEffectEvent();
        StartNextEnemy();
    } else {
        OnFinishFight();
    }
}

// The winner is handed the loser's people and prosperity, or zeros when there is no role or land;
// they are read before Lose runs on the beaten side.
void FightLandData::CheckCurFightFinish()
{
    if (PlayerWon()) {
        const auto& role = m_EnemyFightData->CurRoleData();
        m_SelfFightData->Win(role ? role->TotalHuman() : 0, role ? role->CurProsperity() : 0);
        m_EnemyFightData->Lose();
    } else {
        auto land = Land::LandLogic::GetLandDataById(m_LandId);
        m_EnemyFightData->Win(land ? land->Human() : 0, land ? land->Prosperity() : 0);
        m_SelfFightData->Lose();
    }
}

void FightLandData::OnFightResultFinishEvent() { FightLogic::FinishFightTips(); }

void FightLandData::OnFinishFight()
{
    auto self = shared_from_this();
    // Runs the hand-over step when a result was shown; after a battle without damage the queue is
    // empty and no turn is passed on.
    RunEffectEvent();
    while (!m_WaitEnemyQueue.empty()) {
        auto role = std::move(m_WaitEnemyQueue.front());
        m_WaitEnemyQueue.pop_front();
        role->StopFight();
    }
    m_TempBuffList.reset();
    ReleaseAckTimer();
    // Done before the broadcasts, so listeners that look for this battle by its land no longer
    // find it.
    FightLogic::FinitshFight(m_LandId);
    Common::Messenger<>::Broadcast(MessengerEventDef::LAND_BOAT_STATE, MessengerMode::DONT_REQUIRE_LISTENER);
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT_FINISH, m_LandId,
                                          MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::Logic::Fight

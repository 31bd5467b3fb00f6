/*
 * A boat's battle runs on its own timer. ChangeFightState must come first, since it sets the
 * callback and the firing interval that StartFight and AttackEvent use, and each shot arms the
 * next. Hits come in through ShedBloodEvent, which at zero blood leads to death or a retreat home.
 * StopFight frees the boat and lets its task take up repair.
 */
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatFree.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatAttr;
using Common::BoatState;
using Common::Existence;

void BoatData::ChangeFightState(Common::Callback<int32_t> attackEvent)
{
    if (m_eCurBoatState != BoatState::Free && m_eCurBoatState != BoatState::Fight && m_CurWorkData)
        m_CurWorkData->StopWork();
    // A boat already fighting keeps the blood it has left.
    if (m_eCurBoatState != BoatState::Fight)
        m_CurBlood = static_cast<float>(GetAttributeValue(BoatAttr::Durable));
    ChangeBoatState(BoatState::Fight);
    m_AttackEvent = std::move(attackEvent);
    // The table's attack speed, not the buffed attribute, sets the firing interval.
    float frequency = Data::StaticData::CommonMgr().GetCommonValue(Common::CommonType::FireFrequency);
    m_nAttackSpeed = Common::DivideByPercent(m_CurBoatInfo ? m_CurBoatInfo->AttackSpeed() : 0, frequency);
    m_nFight = static_cast<float>(GetAttributeValue(BoatAttr::Fire));
    m_eExistence = Existence::Fight;
}

void BoatData::StartFight()
{
    if (!m_CustomTimer)
        m_CustomTimer = Time::TimeLogic::GetCustomTimer();
    // The boat owns the timer, so a strong pointer in the callback would form a cycle and keep the
    // boat alive.
    std::weak_ptr<BoatData> weak = weak_from_this();
    m_CustomTimer.Start([weak] {
        if (auto boat = weak.lock())
            boat->AttackEvent();
    }, m_nAttackSpeed);
}

void BoatData::AttackEvent()
{
    if (m_CurBlood <= 0)
        return;
    // The fire value is read anew for each shot, so a buff change counts from the next one, while
    // the interval stays as set on entering the battle.
    m_AttackEvent(GetAttributeValue(BoatAttr::Fire));
    // The shot may have ended the battle: a boat that left it no longer fires, and its
    // timer now serves its work again.
    if (m_eCurBoatState == BoatState::Fight && m_eExistence == Existence::Fight && m_CurBlood > 0)
        StartFight();
}

int32_t BoatData::ShedBloodEvent(int32_t nBlood, bool isEnemy)
{
    int32_t rest = 0;
    const auto blood = static_cast<float>(nBlood);
    // A hit equal to the blood kills with nothing left over. With 30 blood, a hit of 50 leaves 0
    // blood and returns 20.
    if (m_CurBlood >= blood) {
        m_CurBlood -= blood;
        if (m_CurBlood > 0) {
            BroadcastSelf(Common::MessengerEventDef::BOAT_CHANGE_BLOOD);
            return 0;
        }
    } else {
        rest = Common::SaturateCast<int32_t>(blood - m_CurBlood);
        m_CurBlood = 0;
    }
    // Stopped before the death check, because a retreat can put this timer to use for the voyage
    // home.
    m_CustomTimer.Stop();
    CheckDeadEvent(isEnemy);
    BroadcastSelf(Common::MessengerEventDef::BOAT_CHANGE_BLOOD);
    return rest;
}

void BoatData::CheckDeadEvent(bool isEnemy)
{
    if (m_CurBlood > 0)
        return;
    if (isEnemy) {
        Engine::Log::Error("死亡");
        m_eExistence = Existence::Dead;
        return;
    }
    // A Back of 0 retreats half the time, one of 100 or more always.
    const float chance = Common::RaiseByPercent(GetAttributeValue(BoatAttr::Back), 0.5f) * 100.0f;
    // A Back of 50 gives a chance of 75, so rolls of 1 to 75 retreat and higher ones mean death.
    const int r = GameRandom().Range(1, 101);
    if (chance >= static_cast<float>(r)) {
        Engine::Log::Error("撤退");
        m_eExistence = Existence::Back;
        BackMainLand();
    } else {
        Engine::Log::Error("死亡");
        m_eExistence = Existence::Dead;
    }
}

void BoatData::StopFight()
{
    // The firing timer must stop before CheckRepair, which may start it again for a repair step.
    m_CustomTimer.Stop();
    RemoveTempBuffEvent();
    m_eCurBoatState = BoatState::Free;
    BoatLogic::NoteState(*this);
    if (!m_CurWorkData)
        return;
    if (auto* free = dynamic_cast<BoatFree*>(m_CurWorkData.get()))
        free->CheckRepair();
    else
        Engine::Log::Error("BoatData StopFight boat is not boatFree");
}

void BoatData::BackMainLand()
{
    // The order is given while the boat still has its land; clearing the land afterwards keeps a
    // boat under way from counting as lying there.
    ChangeWorkTask(BoatState::Sail, Land::LandLogic::CurMainLandId());
    SetDelongLandId(0);
}

} // namespace Kestrola::Vexo::Logic::Boat

/*
 * Runs the research of one building: takes the cost, waits on a timer, then adds the building's
 * effects as buffs and reports its id. The status and the timer move together, so stopping pauses
 * the timer and recovering resumes it. The timer is borrowed from TimeLogic at the first start and
 * goes back through FinishResearch or ReleaseTimer. Its callback is bound to this object, which
 * must outlive a running timer.
 */
#include "Logic/Building/BuildingData.h"

#include "Common/SafeConvert.h"
#include "Data/Buff/BuffDataMgr.h"
#include "Data/Building/BuildingInfo.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/IUIWindows.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Building {

using Common::BuildingStatus;
using Time::TimeLogic;

namespace {

std::string EffectText(const Data::Building::BuildingInfo& info)
{
    std::string text;
    for (const auto& effect : info.EffectList()) {
        const auto* buff = Data::StaticData::BuffMgr().GetBuffInfo(effect.Id());
        if (!buff)
            continue;
        std::string describe = buff->Describe();
        const std::string value = std::to_string(effect.Value());
        // The search goes on behind the inserted value. With 15, "+{0}%" becomes "+15%" and the
        // next search starts at index 3, the percent sign.
        for (size_t at = describe.find("{0}"); at != std::string::npos; at = describe.find("{0}", at + value.size()))
            describe.replace(at, 3, value);
        text += describe + "     ";
    }
    return text;
}

} // namespace

BuildingData::BuildingData(const Data::Building::BuildingInfo& info, BuildingStatus status,
                           Common::Callback<int32_t> finishEvent)
    : status(status), m_Describe(EffectText(info)), m_BuildingId(info.Id()), m_CurBuildingInfo(&info),
      m_FinishEvent(std::move(finishEvent))
{
}

void BuildingData::ReleaseTimer()
{
    if (m_Timer.IsValid())
        TimeLogic::Respwan(m_Timer);
}

bool BuildingData::StartResearch()
{
    uint64_t spend = Common::SaturateInt<uint64_t>(m_CurBuildingInfo->Spend());
    // The coin is taken before anything else changes, so a refusal leaves status and timer as they
    // were.
    if (!Player::PlayerLogic::OnReduceCoinEvent(spend)) {
        UIWindows().ShowFadeTips(Data::Tips::SystemTips::GetTipsContent("Coin_Less"));
        return false;
    }
    m_TotalTime = m_CurBuildingInfo->Duration();
    status = BuildingStatus::Research;
    // A handle still held from an earlier start is used again; overwriting it would lose the timer
    // it stands for.
    if (!m_Timer.IsValid())
        m_Timer = TimeLogic::GetCustomTimer();
    m_Timer.Start(Common::Callback<>::Bind(this, &BuildingData::FinishResearch), static_cast<float>(m_TotalTime));
    return true;
}

void BuildingData::StopResearch()
{
    status = BuildingStatus::Stop;
    if (m_Timer.IsValid())
        m_Timer.Pause();
}

void BuildingData::RecoverResearch()
{
    status = BuildingStatus::Research;
    if (m_Timer.IsValid())
        m_Timer.Resume();
}

int32_t BuildingData::CurResearchProgress() const
{
    // Stopped research also reads as 0, although its paused timer is still held.
    if (status != BuildingStatus::Research || !m_Timer.IsValid())
        return 0;
    return std::clamp(m_Timer.Process(), 0, 100);
}

void BuildingData::FinishResearch()
{
    // Set before the effects and the callback run, so code they reach already sees the building as
    // finished.
    status = BuildingStatus::Finish;
    for (const auto& effect : m_CurBuildingInfo->EffectList())
        Buff::BuffLogic::AddBuff(effect.Id(), effect.Value());
    TimeLogic::Respwan(m_Timer);
    m_FinishEvent(m_BuildingId);
}

} // namespace Kestrola::Vexo::Logic::Building

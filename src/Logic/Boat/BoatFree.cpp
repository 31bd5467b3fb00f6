/*
 * A voyage ends either in a battle already running at the land or in lying there free, with repair
 * steps until the blood is full. Result serves both timer ends: in process Work it repairs,
 * otherwise it handles the arrival.
 */
#include "Logic/Boat/BoatFree.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatState;

BoatFree::BoatFree(BoatData& boat, int32_t landId) : BoatWorkData(boat, landId) { m_IsRepair = IsHurt(); }

bool BoatFree::IsHurt() const
{
    const auto* row = m_CurBoatData->CurBoatInfo();
    return m_CurBoatData->CurBlood() != static_cast<float>(row ? row->Durable() : 0);
}

void BoatFree::StartWork()
{
    if (m_eProcess == ExploreProcess::Work) {
        StartTimer(m_DurationTime);
        m_IsSail = false;
        return;
    }
    BoatWorkData::StartWork();
}

void BoatFree::Result()
{
    m_IsSail = false;
    if (m_eProcess == ExploreProcess::Work) {
        if (m_CurBoatData->RepairBoat(static_cast<float>(m_ResultNum)))
            m_IsRepair = false;
        else
            StartWork();
        return;
    }
    m_CurBoatData->SetDelongLandId(m_WorkLandId);
    auto& fights = Player::FightEntry();
    // The land is already set here, so the boat joins the battle as one lying there. Repair waits
    // until StopFight calls CheckRepair.
    if (fights.HasFight(m_WorkLandId)) {
        m_CurBoatData->ChangeBoatState(BoatState::Fight);
        fights.AddNewBoatEvent(m_WorkLandId, m_CurBoatData->shared_from_this());
        return;
    }
    m_CurBoatData->ChangeBoatState(BoatState::Free);
    if (m_IsRepair)
        StartRepair();
    if (m_WorkLandId == Land::LandLogic::CurMainLandId())
        m_CurBoatData->SetCurHuman(m_CurBoatData->GetAttributeValue(Common::BoatAttr::HumanCap));
}

void BoatFree::CheckRepair()
{
    m_IsRepair = IsHurt();
    if (m_IsRepair)
        StartRepair();
}

void BoatFree::StartRepair()
{
    // From here the duration and result number describe a repair step, no longer the voyage. They
    // are kept for later steps, since Result repeats StartWork and not StartRepair.
    m_eProcess = ExploreProcess::Work;
    m_DurationTime = Data::StaticData::CommonMgr().GetCommonValue(Common::CommonType::RepairTime);
    m_ResultNum = Land::LandData::GetRepairValue();
    StartWork();
}

} // namespace Kestrola::Vexo::Logic::Boat

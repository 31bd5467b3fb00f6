/*
 * Fixes a boat's build dates when building starts and derives the months left from the current
 * game date.
 */
#include "Logic/Boat/BuildingBoatData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Boat {

BuildingBoatData::BuildingBoatData(int32_t boatId, uint64_t costPrice)
    : m_CurBoatId(boatId), m_CostPrice(costPrice), m_BoatInfo(Data::StaticData::BoatMgr().GetBoatInfo(boatId))
{
}

void BuildingBoatData::StartBuild()
{
    // Without a table row the buff is applied to a build time of 0.
    m_TotalTime = BoatLogic::BuildingBoatBuff(m_BoatInfo ? m_BoatInfo->SpendTime() : 0);
    m_nStartBuildingTime = Time::TimeLogic::CurTime();
    m_nTargetTime = m_nStartBuildingTime.AddMonths(m_TotalTime);
    m_IsBuilding = true;
}

int32_t BuildingBoatData::GetSubTime() const
{
    constexpr int64_t kMsPerDay = 86'400'000;
    // Both divisions drop the remainder and a month counts as 30 days: 59 days left give 1, 29
    // give 0.
    const int64_t days = (m_nTargetTime.Ms() - Time::TimeLogic::CurTime().Ms()) / kMsPerDay;
    return Common::SaturateInt<int32_t>(days / 30);
}

} // namespace Kestrola::Vexo::Logic::Boat

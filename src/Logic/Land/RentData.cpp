/*
 * Loads the bribe constants that a hire's tasks run on. A finished task passes its bribe amount to
 * the land first and then goes on to LandBuildData::DoTask.
 */
#include "Logic/Land/RentData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Land/LandBaseDate.h"

namespace Kestrola::Vexo::Logic::Land {

using Common::CommonType;

RentData::RentData(LandBaseDate& landData, bool needTimer) : LandBuildData(landData, needTimer)
{
    const auto& common = Data::StaticData::CommonMgr();
    m_BaseDuration = common.GetCommonValue(CommonType::BriberyTime);
    // The table holds hundredths: 50 is kept as 0.5.
    m_BaseASpeed = common.GetCommonValue(CommonType::BriberyAcceleration) / 100.0f;
    m_BaseCost = common.GetCommonValue(CommonType::Bribery);
    m_BaseBriberyUp = common.GetCommonValue(CommonType::UpdateBriberyAcceleration);
}

void RentData::DoTask()
{
    m_CurLandData->UpdateBribery(Common::SaturateCast<uint64_t>(m_BaseBriberyUp));
    LandBuildData::DoTask();
}

} // namespace Kestrola::Vexo::Logic::Land

/*
 * Sets up a settlement from the common constants and a site drawn from LandLogic. Each
 * CalculateColonialGains call passes a number of new people to the land, and DoTask passes on the
 * prosperity gain before going on to LandBuildData::DoTask.
 */
#include "Logic/Land/SettlementData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Land/LandBaseDate.h"
#include "Logic/Land/LandLogic.h"

namespace Kestrola::Vexo::Logic::Land {

using Common::CommonType;
using Common::SaturateCast;

namespace {
float Constant(CommonType type) { return Data::StaticData::CommonMgr().GetCommonValue(type); }
} // namespace

// m_CurSettlement is null when every site on the land is taken, so code that reads it must check
// first.
SettlementData::SettlementData(LandBaseDate& landData, bool needTimer)
    : LandBuildData(landData, needTimer),
      m_BaseHumanTax(SaturateCast<uint64_t>(Constant(CommonType::TaxationEachPerson))),
      m_BaseProsperityTax(SaturateCast<uint64_t>(Constant(CommonType::TaxationProsperity))),
      m_BaseProsperityUp(Constant(CommonType::UpdateBuildProsperity)),
      m_CurSettlement(LandLogic::RandomSettlement(landData.CurLandId()))
{
    m_BaseDuration = Constant(CommonType::BuildTime);
    // The constant is in hundredths: 50 is kept as 0.5.
    m_BaseASpeed = Constant(CommonType::BuildAcceleration) / 100.0f;
    m_BaseCost = Constant(CommonType::BuildSettlement);
}

uint64_t SettlementData::CalculateHuman() const { return SaturateCast<uint64_t>(Constant(CommonType::AddHumanNum)); }

void SettlementData::CalculateColonialGains() { m_CurLandData->UpdateHuman(CalculateHuman()); }

void SettlementData::DoTask()
{
    m_CurLandData->UpdateProsperity(SaturateCast<uint64_t>(m_BaseProsperityUp));
    LandBuildData::DoTask();
}

} // namespace Kestrola::Vexo::Logic::Land

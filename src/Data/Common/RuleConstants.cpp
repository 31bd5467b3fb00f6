/*
 * Keeps the rules about the constants table that don't belong to a single row: which keys must be
 * present, which hold lists, and how the boat limit is derived from its row or a default.
 */
#include "Data/Common/RuleConstants.h"

#include "Common/SafeConvert.h"
#include "Data/Common/CommonInfo.h"

#include <algorithm>

namespace Kestrola::Vexo::Data::Common {

using Vexo::Common::CommonType;

std::span<const CommonType> RequiredCommonTypes()
{
    // Static, because the returned span only points at the array and would dangle if it were a
    // local.
    static constexpr CommonType kRequired[] = {
        CommonType::BuildSettlementSearch, CommonType::AddHumanNum, CommonType::AddProsperity,
        CommonType::BuildSettlement, CommonType::TaxationEachPerson, CommonType::TaxationProsperity,
        CommonType::UpdateBuildProsperity, CommonType::BuildTime, CommonType::BuildAcceleration,
        CommonType::Bribery, CommonType::UpdateBriberyAcceleration, CommonType::BriberyTime,
        CommonType::BriberyAcceleration, CommonType::BloodHumanConvert, CommonType::BloodProsperityConvert,
        CommonType::FireFrequency, CommonType::ProductFrequency, CommonType::HostilityIncreased,
        CommonType::AdTaxParam, CommonType::AdTaxYear, CommonType::AdTaxNum, CommonType::AdAddAttributeNum,
        CommonType::AdAddAttribute, CommonType::AdAddBloodNum, CommonType::AdAddBloodValue,
        CommonType::AdAddSpeedNum, CommonType::AdAddSpeedValue, CommonType::BaseRepair,
        CommonType::RepairTime, CommonType::FightFireParam,
    };
    return kRequired;
}

bool IsListCommonType(CommonType type)
{
    return type == CommonType::AdAddAttribute || type == CommonType::AdAddSpeedValue;
}

int32_t ForceBoatLimit(const CommonInfo* row)
{
    // The cast comes before the clamp, so a float too large for int32_t is capped rather than
    // overflowing. A row of 2500.7 gives 2500, a row of -3 gives 0 and no row gives 1000.
    return row ? std::max(Vexo::Common::SaturateCast<int32_t>(row->Value()), 0) : kDefaultForceBoatLimit;
}

} // namespace Kestrola::Vexo::Data::Common

/*
 * Converts population and prosperity into one strength figure, weighting each by a table rate.
 */
#include "Logic/Player/PeopleStrength.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"

namespace Kestrola::Vexo::Logic::Player {

uint64_t PeopleStrength(uint64_t human, uint64_t prosperity)
{
    using Common::CommonType;
    using Common::SaturateCast;
    const auto& common = Data::StaticData::CommonMgr();
    float humanTerm = common.GetCommonValue(CommonType::BloodHumanConvert) * static_cast<float>(human);
    float prosperityTerm = common.GetCommonValue(CommonType::BloodProsperityConvert) * static_cast<float>(prosperity);
    // Each term is cast before the sum, so fractions do not add up: 1.6 and 1.6 give 2, not 3.
    return Common::SaturateAdd(SaturateCast<uint64_t>(humanTerm), SaturateCast<uint64_t>(prosperityTerm));
}

} // namespace Kestrola::Vexo::Logic::Player

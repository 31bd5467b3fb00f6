/*
 * Keeps the running total of one buff and turns it into adjusted game figures. A new value is
 * stored first and then handed to BuffEffects::Apply, so whatever that sets off already reads the
 * new total. The percent rules change nothing: some scale by Raise or Lower, the others leave the
 * sum to the percent helpers in Common.
 */
#include "Logic/Buff/BuffData.h"

#include "Common/SafeConvert.h"
#include "Data/Buff/BuffInfo.h"
#include "Data/Mode/ModeInfo.h"
#include "Logic/Buff/BuffEffects.h"
#include "Logic/Game/GameLogic.h"

namespace Kestrola::Vexo::Logic::Buff {

using Common::BuffType;
using Common::SaturateCast;

BuffData::BuffData(const Data::Buff::BuffInfo& info)
    : m_BuffId(info.BuffId()), m_BuffType(info.SubType()), m_CurBuffInfo(&info)
{
}

void BuffData::IncreaseBuffValue(int32_t value)
{
    // Unlock values are listed one by one, duplicates included, and m_BuffValue stays 0 for these
    // two kinds.
    if (m_BuffType == BuffType::UnlockBoat || m_BuffType == BuffType::UnlockCannon)
        m_BuffValueList.push_back(value);
    else
        m_BuffValue = Common::SaturateAdd(m_BuffValue, value);
    // Passes on the step, not the total: the boat limit would otherwise count earlier values
    // again.
    BuffEffects::Apply(m_BuffType, value);
}

// With 25 held, Raise gives 1.25, so 50 people become 62.5 and the result is 62.
int32_t BuffData::HumanIncrease(int32_t human) const { return SaturateCast<int32_t>(Raise() * static_cast<float>(human)); }

int32_t BuffData::ProsperityIncrease(int32_t prosperity) const
{
    return SaturateCast<int32_t>(Raise() * static_cast<float>(prosperity));
}

int32_t BuffData::BoatPropertyIncrease(int32_t value) const { return SaturateCast<int32_t>(Raise() * static_cast<float>(value)); }

uint64_t BuffData::TaxationIncrease(uint64_t taxation) const
{
    return SaturateCast<uint64_t>(Raise() * static_cast<float>(taxation));
}

float BuffData::BoatFireIncrease(float fire) const { return Raise() * fire; }

float BuffData::Building(float spend) const { return Common::DivideByPercent(m_BuffValue, spend); }

float BuffData::BuildingSpend(float spend) const { return Common::LowerByPercent(m_BuffValue, spend); }

int32_t BuffData::BuildingBoatIncrease(int32_t spendTime) const
{
    return SaturateCast<int32_t>(Common::DivideByPercent(m_BuffValue, spendTime));
}

int32_t BuffData::BuildingBoatCoin(int32_t coin) const
{
    return SaturateCast<int32_t>(Common::DivideByPercent(m_BuffValue, coin));
}

int32_t BuffData::CannonCoin(int32_t price) const { return SaturateCast<int32_t>(Common::LowerByPercent(m_BuffValue, price)); }

int32_t BuffData::HostilityReduce(float value) const
{
    const auto* mode = Game::GameLogic::SelectModeInfo();
    // The mode's bonus is added to the factor, not multiplied in: a buff of 50 and a mode value of
    // 25 give 0.5 + 0.25, so 10 becomes 7. With no mode chosen the bonus is 0.
    float m = mode ? static_cast<float>(mode->RegimeEnemyValue()) / 100.0f : 0.0f;
    return SaturateCast<int32_t>((Lower() + m) * value);
}

} // namespace Kestrola::Vexo::Logic::Buff

/*
 * Looks the buff up afresh on each call and hands its value to a percent helper from Common,
 * keeping nothing between calls. A missing buff shows as a null pointer, which leaves the value
 * untouched or, in BuffValueOf, gives 0.
 */
#include "Logic/Land/PlayerBuffs.h"

#include "Common/SafeConvert.h"
#include "Logic/Buff/BuffLogic.h"

namespace Kestrola::Vexo::Logic::Land {

namespace {

const Buff::BuffData* Find(Common::BuffType buffId)
{
    return Buff::BuffLogic::GetBuffData(static_cast<int32_t>(buffId));
}

} // namespace

uint64_t RaiseByBuff(Common::BuffType buffId, uint64_t value)
{
    auto buff = Find(buffId);
    return buff ? Common::SaturateCast<uint64_t>(Common::RaiseByPercent(buff->BuffValue(), value)) : value;
}

float LowerByBuff(Common::BuffType buffId, float value)
{
    auto buff = Find(buffId);
    return buff ? Common::LowerByPercent(buff->BuffValue(), value) : value;
}

float DivideByBuff(Common::BuffType buffId, float value)
{
    auto buff = Find(buffId);
    return buff ? Common::DivideByPercent(buff->BuffValue(), value) : value;
}

int32_t BuffValueOf(Common::BuffType buffId)
{
    auto buff = Find(buffId);
    return buff ? buff->BuffValue() : 0;
}

} // namespace Kestrola::Vexo::Logic::Land

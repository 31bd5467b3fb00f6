#pragma once
#include "Common/Enums.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Land {

// The player's buff of a kind looked up by its id (the kind's number) applied to a value.
// Without the buff the value is returned as it is, never passed through a float.
uint64_t RaiseByBuff(Common::BuffType buffId, uint64_t value);
float LowerByBuff(Common::BuffType buffId, float value);
float DivideByBuff(Common::BuffType buffId, float value);
// The buff's value, or 0 without the buff.
int32_t BuffValueOf(Common::BuffType buffId);

} // namespace Kestrola::Vexo::Logic::Land

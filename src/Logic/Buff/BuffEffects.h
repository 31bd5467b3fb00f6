#pragma once
#include "Common/Enums.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Buff {

// The fleet-wide and faction-wide effects of buffs, kept apart from the buff store so
// that the store does not reach into the fleet and the rivals itself.
namespace BuffEffects {
// After a buff's value grew: boat limit, unlocks, attribute recompute.
void Apply(Common::BuffType type, int32_t value);
void ReduceRegimeEnemyValue(int32_t value);
void ReduceAboriginalEnemyValue(int32_t value);
} // namespace BuffEffects

} // namespace Kestrola::Vexo::Logic::Buff

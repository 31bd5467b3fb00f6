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
// A buff of the type is about to be added or raised.
void BeforeAdding(Common::BuffType type);

// While one lives, attribute buffs added one after another share one working out of the
// fleet's attributes, when the next buff of another kind comes or it ends, instead of one
// after each: the attributes are worked out afresh from the table values and the buffs
// held, so once after the last gives what each time gave. Another kind may change what
// that reads (the fire buff) or start a battle that reads the fleet (hostility), so the
// fleet is brought up to date before it.
class FleetRefreshOnce {
public:
    FleetRefreshOnce();
    ~FleetRefreshOnce();
    FleetRefreshOnce(const FleetRefreshOnce&) = delete;
    FleetRefreshOnce& operator=(const FleetRefreshOnce&) = delete;
};
} // namespace BuffEffects

} // namespace Kestrola::Vexo::Logic::Buff

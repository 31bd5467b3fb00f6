#include "Logic/Buff/BuffEffects.h"

namespace Kestrola::Vexo::Logic::Buff::BuffEffects {

void Apply(Common::BuffType, int32_t) {}
void ReduceRegimeEnemyValue(int32_t) {}
void ReduceAboriginalEnemyValue(int32_t) {}

} // namespace Kestrola::Vexo::Logic::Buff::BuffEffects

#include "Logic/Buff/BuffEffects.h"

#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLogic.h"

namespace Kestrola::Vexo::Logic::Buff::BuffEffects {

void Apply(Common::BuffType, int32_t) {}
void ReduceRegimeEnemyValue(int32_t value) { Player::RegimeLogic::ReduceEnemyValue(value); }
void ReduceAboriginalEnemyValue(int32_t value) { Player::AboriginalLogic::ReduceEnemyValue(value); }

} // namespace Kestrola::Vexo::Logic::Buff::BuffEffects

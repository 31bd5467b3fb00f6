#include "Logic/Buff/BuffEffects.h"

#include "Logic/Boat/BoatLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLogic.h"

namespace Kestrola::Vexo::Logic::Buff::BuffEffects {

void Apply(Common::BuffType type, int32_t value)
{
    using Boat::BoatLogic;
    switch (type) {
    case Common::BuffType::AddBoatLimit: BoatLogic::IncreaseBoatLimitNum(value); break;
    case Common::BuffType::UnlockBoat: BoatLogic::UnlockBoat(value); break;
    case Common::BuffType::UnlockCannon: BoatLogic::UnlockCannon(value); break;
    case Common::BuffType::BoatProperty: BoatLogic::UpdateAllBoatProperty(); break;
    default: break;
    }
}
void ReduceRegimeEnemyValue(int32_t value) { Player::RegimeLogic::ReduceEnemyValue(value); }
void ReduceAboriginalEnemyValue(int32_t value) { Player::AboriginalLogic::ReduceEnemyValue(value); }

} // namespace Kestrola::Vexo::Logic::Buff::BuffEffects

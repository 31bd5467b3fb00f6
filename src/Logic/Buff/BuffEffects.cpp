/*
 * Carries a buff's effect over to the fleet and the rivals, and lets a run of attribute buffs
 * share one recompute. While deferring, an attribute buff only marks the fleet stale; the work is
 * done before another kind of buff is handled or when the guard ends. BeforeAdding has to be
 * called ahead of the change and Apply after it.
 */
#include "Logic/Buff/BuffEffects.h"

#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLogic.h"

namespace Kestrola::Vexo::Logic::Buff::BuffEffects {

namespace {

// A flag and not a count, so only one FleetRefreshOnce may live at a time.
bool s_Deferring = false;
bool s_FleetStale = false;

// Every boat asks the same few lookups by kind.
void UpdateFleet()
{
    BuffLogic::KindAnswersKept kept;
    Boat::BoatLogic::UpdateAllBoatProperty();
}

void RefreshFleet()
{
    if (s_Deferring) {
        s_FleetStale = true;
        return;
    }
    UpdateFleet();
}

void BringFleetUpToDate()
{
    if (!s_FleetStale)
        return;
    s_FleetStale = false;
    UpdateFleet();
}

} // namespace

void Apply(Common::BuffType type, int32_t value)
{
    using Boat::BoatLogic;
    switch (type) {
    case Common::BuffType::AddBoatLimit: BoatLogic::IncreaseBoatLimitNum(value); break;
    case Common::BuffType::UnlockBoat: BoatLogic::UnlockBoat(value); break;
    case Common::BuffType::UnlockCannon: BoatLogic::UnlockCannon(value); break;
    case Common::BuffType::BoatProperty: RefreshFleet(); break;
    default: break;
    }
}

void ReduceRegimeEnemyValue(int32_t value)
{
    BringFleetUpToDate();
    Player::RegimeLogic::ReduceEnemyValue(value);
}

void ReduceAboriginalEnemyValue(int32_t value)
{
    BringFleetUpToDate();
    Player::AboriginalLogic::ReduceEnemyValue(value);
}

void BeforeAdding(Common::BuffType type)
{
    // Three attribute buffs followed by a limit buff cost one recompute, done here before the
    // limit buff is added.
    if (type != Common::BuffType::BoatProperty)
        BringFleetUpToDate();
}

FleetRefreshOnce::FleetRefreshOnce() { s_Deferring = true; }

FleetRefreshOnce::~FleetRefreshOnce()
{
    s_Deferring = false;
    BringFleetUpToDate();
}

} // namespace Kestrola::Vexo::Logic::Buff::BuffEffects

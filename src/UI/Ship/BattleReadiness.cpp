/*
 * Sorts a land's battle chances by its free boats, stopping at the first one with fire.
 */
#include "UI/Ship/BattleReadiness.h"

#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"

namespace Kestrola::Vexo::UI::Ship {

BattleReadiness PlayerBattleReadiness(int32_t landId)
{
    bool anyBoat = false;
    for (const auto& boat : Logic::Boat::BoatLogic::GetBoatListByLandId(landId)) {
        if (boat->CurBoatState() != Common::BoatState::Free)
            continue;
        // One armed boat is enough: free boats with fire 0 and 3 give Ready, fire 0 alone gives
        // NoFire.
        if (boat->GetAttributeValue(Common::BoatAttr::Fire) > 0)
            return BattleReadiness::Ready;
        anyBoat = true;
    }
    return anyBoat ? BattleReadiness::NoFire : BattleReadiness::NoBoat;
}

} // namespace Kestrola::Vexo::UI::Ship

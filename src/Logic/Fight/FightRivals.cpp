/*
 * Takes a beaten force off its land, choosing by the kind of force: natives are removed through
 * AboriginalLogic, while a regime is looked up by its id and releases the land itself.
 */
#include "Logic/Fight/FightRivals.h"

#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLandData.h"
#include "Logic/Player/RegimeLogic.h"

namespace Kestrola::Vexo::Logic::Fight::FightRivals {

bool ReleaseLand(const Player::RoleData& role)
{
    using namespace Player;
    const int32_t landId = role.CurLandId();
    switch (role.CurForceType()) {
    case Common::ForceType::Aboriginal:
        // Only the very force that lost: the land's natives may have been replaced meanwhile.
        if (AboriginalLogic::GetRegimeLandData(landId).get() == &role)
            AboriginalLogic::RemoveAboriginalData(landId);
        return true;
    case Common::ForceType::Regime:
        // The cast and the lookup can each give null; nothing is released then, and the answer is
        // still false.
        if (const auto* holding = dynamic_cast<const RegimeLandData*>(&role))
            if (auto* regime = RegimeLogic::GetRegimeDataByRegimeId(holding->RegimeId()))
                regime->ReleaseRegimeLandData(landId);
        return false;
    default: return false;
    }
}

} // namespace Kestrola::Vexo::Logic::Fight::FightRivals

#pragma once

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::Logic::Fight::FightRivals {

// A beaten rival gives up its land: natives leave it for the rest of the game, a regime's
// holding loses its settlement until the regime founds it again. True when the force is
// gone for good.
bool ReleaseLand(const Player::RoleData& role);

} // namespace Kestrola::Vexo::Logic::Fight::FightRivals

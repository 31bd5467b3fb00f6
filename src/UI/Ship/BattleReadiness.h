#pragma once
#include <cstdint>

namespace Kestrola::Vexo::UI::Ship {

// What the player's side of a battle started at a land would have: its boats are the free
// boats whose work lies there (sailing, trading or exploring boats stay out), and only
// their fire takes blood from the rival.
enum class BattleReadiness : uint8_t {
    Ready,  // armed boats would fight
    NoBoat, // no boat would fight: the battle is refused
    NoFire, // boats would fight but none has fire: the rival cannot be beaten
};

BattleReadiness PlayerBattleReadiness(int32_t landId);

} // namespace Kestrola::Vexo::UI::Ship

#pragma once
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::UI::Ship {

// What the shipyard says of a boat type the player cannot build yet: the research that
// grants its plans, else the kind of dealing with a land abroad that can (which land stays
// unsaid, as a land's own effects stay hidden until they are won), else that there is no
// way yet.
std::string BoatUnlockHint(int32_t boatId);

} // namespace Kestrola::Vexo::UI::Ship

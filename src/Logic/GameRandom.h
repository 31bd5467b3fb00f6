#pragma once
#include "Engine/Random.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic {

// The generator of the game's rule draws (settlement sites, trade goods, regime and
// aboriginal growth). One per game: seeded when a game is set up, so a seed replays it.
// Screens and automatic players draw from generators of their own.
Engine::Random& GameRandom();
void SeedGameRandom(uint64_t seed);

} // namespace Kestrola::Vexo::Logic

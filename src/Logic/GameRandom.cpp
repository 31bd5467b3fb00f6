/*
 * Keeps the process's one rule generator; seeding restarts it in place, so references already
 * handed out follow the new sequence.
 */
#include "Logic/GameRandom.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Logic {

namespace {
Engine::Random s_GameRandom;
} // namespace

Engine::Random& GameRandom() { return s_GameRandom; }

void SeedGameRandom(uint64_t seed)
{
    s_GameRandom.Seed(seed);
    Engine::Log::Debug("Game random seed={}", seed);
}

} // namespace Kestrola::Vexo::Logic

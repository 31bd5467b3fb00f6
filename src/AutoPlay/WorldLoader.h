#pragma once
#include <string>

namespace Kestrola::Vexo::AutoPlay {

// Loads a world from a resource folder (the one holding StaticData/) through the game's own
// loaders: the tips text, then the twelve tables in their order. Returns what is missing
// for a game (no lands, countries or modes), empty when the world can be played.
std::string LoadWorld(const std::string& resDir);
// Drops the tables and the tips, and the chosen mode, a row of those tables.
void UnloadWorld();

} // namespace Kestrola::Vexo::AutoPlay

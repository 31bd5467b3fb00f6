#pragma once
#include <string>

namespace Kestrola::Vexo::Sim {

// Plays an input log headless on the screens, with the fonts it was laid out with where this
// build has them, to its last frame, and prints the state there (as the game printed when
// the log ended). 2 when the log is refused.
int ReplayLog(const std::string& path, const std::string& resourceFolder);

} // namespace Kestrola::Vexo::Sim

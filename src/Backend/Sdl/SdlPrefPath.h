#pragma once
#include <string>

namespace Kestrola::Vexo::Backend {

// The system's folder for the player's data as SDL knows it (on Linux $XDG_DATA_HOME/vexo/,
// else ~/.local/share/vexo/: the same as GameFunc's default), made if missing and ending in
// "/"; empty, logged, when there is none.
std::string SdlPrefPath();

} // namespace Kestrola::Vexo::Backend

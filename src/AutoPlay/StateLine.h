#pragma once
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::AutoPlay {

// The game's state now as two lines: "state frame=N <summary>" and "HASH <hash>". A run and a
// replay of its log print the same lines at the same frame.
std::string StateLines(int64_t frame);

} // namespace Kestrola::Vexo::AutoPlay

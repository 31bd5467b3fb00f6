/*
 * Captures one summary of the game and prints both lines from it, so the hash belongs to the very
 * state shown beside it.
 */
#include "AutoPlay/StateLine.h"

#include "AutoPlay/GameSummary.h"
#include "AutoPlay/StateHash.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::AutoPlay {

std::string StateLines(int64_t frame)
{
    const GameSummary summary = CaptureGameSummary();
    return fmt::format("state frame={} {}\nHASH {}", frame, FormatSummary(summary), StateHash::ToText(summary.hash));
}

} // namespace Kestrola::Vexo::AutoPlay

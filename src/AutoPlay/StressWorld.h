#pragma once
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::AutoPlay {

// The shape of a world far beyond the default one, for benchmarks.
struct StressWorldShape {
    int32_t lands = 2000;         // all lands, the default ones included
    int32_t regimes = 100;        // rival regimes, the default ones included
    int32_t growthPercent = 25;   // the top of the yearly population (and natives' prosperity) growth
    int32_t startingBoats = 5000; // the first country's starting fleet
    uint64_t seed = 1;            // how the copies are joined and settled
    // Above 0, the top of the yearly funds and investment growth of regimes and natives too;
    // compounded over 76 years it buys the rivals boats without end.
    int32_t fundsGrowthPercent = 0;
};

// Grows the default world read from resDir into the shape and loads it into the table
// managers (the tips through the game's loader, as LoadWorld does): the default lands
// copied under fresh ids, known from the start and joined into one sea by routes to
// earlier lands; regimes copied with holdings drawn among all the lands; the population
// growth of regimes and natives (and the natives' prosperity growth) topped at
// growthPercent, their funds growing as in the default world unless fundsGrowthPercent
// says otherwise; and the first country
// starting with the fleet and the coin to work the lands. Empty on success, else what went
// wrong.
std::string LoadStressWorld(const std::string& resDir, const StressWorldShape& shape);

} // namespace Kestrola::Vexo::AutoPlay

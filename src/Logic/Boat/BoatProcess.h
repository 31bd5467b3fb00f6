#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// Where a free or explore task stands.
enum class ExploreProcess : uint8_t {
    None = 0,         // under way: the next timer end is the arrival
    SailToTarget = 1, // the same as None for these tasks
    Work = 2,         // at the land: repairing (free) or exploring (explore)
    Max = 3,
};

// Where a trade task stands in its round trip.
enum class TradeProcess : uint8_t {
    None = 0,         // the first voyage to the trade land
    SailToTarget = 1, // a later voyage out, after selling at home
    GetGoods = 2,     // loading at the trade land, one unit per step
    Back = 3,         // sailing home with the cargo
    Max = 4,
};

} // namespace Kestrola::Vexo::Logic::Boat

#pragma once
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/WorldSource.h"

namespace Kestrola::Vexo::Data::Authoring {

// Checks a world as the game will read it: keys, references between tables, what the
// rules need of the data (constants, divisors, drawable groups, parameters), and the map
// (reachable lands, lands some fog reveals, free settlement sites).
void CheckWorld(const WorldSource& world, Diagnostics& diag);

} // namespace Kestrola::Vexo::Data::Authoring

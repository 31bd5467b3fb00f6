#pragma once
#include "Data/Authoring/WorldSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Authoring {

// The binary table the game reads, written with the records' own writers; none when the
// world has no such table. The same source always gives the same bytes.
std::optional<std::vector<uint8_t>> WriteTable(const WorldSource& world, const std::string& table);

// The routes of the binary land table: every authored route, then at once its way back.
std::vector<Land::LineInfo> ExpandRoutes(const LandSource& land);

} // namespace Kestrola::Vexo::Data::Authoring

#pragma once
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/Json.h"

#include <cstdint>
#include <span>
#include <string>

namespace Kestrola::Vexo::Data::Authoring {

// A binary table read through the game's own manager and written in the authoring form.
// What the authoring form cannot say (a land whose own routes differ from the route list)
// is reported as a warning.
Json DumpTable(const std::string& table, std::span<const uint8_t> bytes, Diagnostics& diag);

// The table a file name stands for ("land.bytes" → "land"), or empty when none.
std::string TableOfFile(const std::string& fileName);

} // namespace Kestrola::Vexo::Data::Authoring

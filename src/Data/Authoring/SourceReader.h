#pragma once
#include "Data/Authoring/Diagnostics.h"
#include "Data/Authoring/Json.h"
#include "Data/Authoring/WorldSource.h"

#include <cstdint>
#include <filesystem>

namespace Kestrola::Vexo::Data::Authoring {

// The largest authoring file read (the default world's largest is under 200 KiB).
inline constexpr uint64_t kMaxSourceBytes = 64ull << 20;

// Reads every tables/<name>.json under the source folder that exists; one that is not a
// regular file within kMaxSourceBytes is reported. With strict set, a
// number that names no member of its enumeration is reported (check); build accepts it.
WorldSource ReadWorldSource(const std::filesystem::path& sourceDir, Diagnostics& diag, bool strict);

// Reads one table's authoring JSON into the world; file names it in messages.
void ReadTableSource(const std::string& table, const Json& j, const std::string& file, WorldSource& world,
                     Diagnostics& diag, bool strict);

} // namespace Kestrola::Vexo::Data::Authoring

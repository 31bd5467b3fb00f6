#pragma once
#include "Data/Authoring/Diagnostics.h"

#include <filesystem>

namespace Kestrola::Vexo::Data::Authoring {

// Compiles SRC/tables/*.json into OUT/StaticData/<table>.bytes and copies SRC/text/
// systemtips.txt and setting.txt beside them. Nothing is written when the source has an
// error. A table without a source file loses its old binary, so OUT never holds stale
// tables. Same source, same bytes.
bool BuildWorld(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir, Diagnostics& diag);

// The text files copied as they are.
extern const char* const kTextFiles[2];

} // namespace Kestrola::Vexo::Data::Authoring

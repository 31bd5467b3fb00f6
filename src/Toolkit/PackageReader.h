#pragma once
#include "Toolkit/Package.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

// Reads one package file (JSON, format in PACKAGES.md). Everything is checked: a file
// that is not valid JSON, not our format, or has a bad field anywhere is rejected as a
// whole with one error line naming the source and the place; nothing half-read is kept.
// Image files named by the package come packed with it (files gives their bytes by the
// name the package uses, null for one that was not packed) or are looked for in folder.
using PackedFiles = std::function<std::shared_ptr<const std::vector<uint8_t>>(const std::string& file)>;
PackagePtr ReadPackage(std::string_view text, std::string_view source, const std::string& folder = {},
                       const PackedFiles& files = {});

} // namespace Kestrola::Vexo::Toolkit

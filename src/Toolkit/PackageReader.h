#pragma once
#include "Toolkit/Package.h"

#include <string>
#include <string_view>

namespace Kestrola::Vexo::Toolkit {

// Reads one package file (JSON, format in PACKAGES.md). Everything is checked: a file
// that is not valid JSON, not our format, or has a bad field anywhere is rejected as a
// whole with one error line naming the source and the place; nothing half-read is kept.
// Image files named by the package are looked for in folder.
PackagePtr ReadPackage(std::string_view text, std::string_view source, const std::string& folder = {});

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include "Data/Authoring/Diagnostics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Authoring {

// One UI package as authored: either a file "<name>.json" or a folder "<name>/" of fragment
// files, each a whole package file of the same name. Fragments let every screen keep its
// components in a file of its own.
struct UiPackageSource {
    std::string name;
    bool fragments = false;                    // a folder of fragments
    std::vector<std::filesystem::path> files; // the file, or the fragments in file-name order
};

// The packages of a UI source folder, in name order. A package given both as a file and as
// a folder is an error.
std::vector<UiPackageSource> FindUiPackages(const std::filesystem::path& folder, Diagnostics& diag);

// The package file the game reads: a single file as it is, or the fragments merged in
// file-name order (components, images and each branch's items appended; an item defined
// twice is an error naming both files). Nothing on error.
std::optional<std::string> MergeUiPackage(const UiPackageSource& source, Diagnostics& diag);

} // namespace Kestrola::Vexo::Data::Authoring

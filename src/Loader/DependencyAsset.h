#pragma once
#include "Loader/AssetBundleType.h"

#include <set>
#include <string>

namespace Kestrola::Vexo::Loader {

// One pack of the manifest. The manifest fills the name, kind and depth; the rest keep
// their start values.
struct DependencyAsset {
    std::string AssetName;
    std::string AssetPath;
    std::string AssetSuffix;
    AssetBundleType AssetType = AssetBundleType::Max;
    int Depth = 0; // packs of smaller depth load first
    bool IsLeaf = false;
    std::set<std::string> ParentNodeSet; // the packs that depend on this one

    bool operator==(const DependencyAsset&) const = default;
};

} // namespace Kestrola::Vexo::Loader

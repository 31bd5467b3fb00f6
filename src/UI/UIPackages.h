#pragma once
#include "Loader/AssetLoader.h"
#include "Toolkit/Package.h"

#include <string>

namespace Kestrola::Vexo::UI {

// The UI layer's side of the UI package packs: the loader hands a pack's bytes up, and the
// package is registered with the toolkit here.
class UIPackages {
public:
    // Registers the loaded pack's package with the toolkit and returns it; none before the
    // pack is ready, or when the toolkit rejects the package (logged by the toolkit).
    static Toolkit::PackagePtr Register(const std::string& pkgName);
    // Drops one user of the pack, then takes the toolkit's package of that name away.
    static void Unload(const std::string& pkgName, const Loader::AssetLoader::AssetCallback& callBack = {});
};

} // namespace Kestrola::Vexo::UI

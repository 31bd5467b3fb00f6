#pragma once
#include "Loader/KindLoader.h"
#include "Toolkit/Package.h"

namespace Kestrola::Vexo::Loader {

// UI package packs ("ui") from the resource root's "UIs/". A pack's main object is the
// package file; GetUIAB hands it to the UI toolkit.
class UIPackageLoader : public KindLoader {
public:
    static UIPackageLoader& Instance();
    UIPackageLoader() : KindLoader("UIPackageLoader", AssetBundleType::UI) {}

    void InitUILoader();
    Engine::Task LoadUISync(std::string uiPkgName) { return LoadSync(std::move(uiPkgName), false); }
    void LoadUIAsync(const std::string& uiPkgName, const AssetLoader::AssetCallback& callBack)
    {
        LoadAsync(uiPkgName, callBack);
    }
    // Registers the loaded package with the toolkit and returns it; none before the pack is
    // ready, or when the toolkit rejects the package (logged by the toolkit).
    Toolkit::PackagePtr GetUIAB(const std::string& pkeName);
    // Drops one user of the pack, then takes the toolkit's package of that name away.
    void UnloadUIPackage(const std::string& pkgName) { UnloadUIPackage(pkgName, {}); }
    void UnloadUIPackage(const std::string& pkgName, const AssetLoader::AssetCallback& callBack);
};

} // namespace Kestrola::Vexo::Loader

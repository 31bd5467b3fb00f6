#pragma once
#include "Loader/KindLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Loader {

// A loaded UI package pack as the loader hands it up: the package file's text, the pack it
// came from (for messages), the folder beside the packs, and the files packed with it by
// the name the package uses (null for one not packed). The files are read while the pack
// stays loaded.
struct UIPackageFile {
    std::string text;
    std::string source;
    std::string folder;
    std::function<std::shared_ptr<const std::vector<uint8_t>>(const std::string& file)> packed;
};

// UI package packs ("ui") from the resource root's "UIs/". A pack's main object is the
// package file; GetUIAB hands its bytes up to whoever registers it (the UI layer).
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
    // The loaded pack's package file; none before the pack is ready.
    std::optional<UIPackageFile> GetUIAB(const std::string& pkeName);
    // Drops one user of the pack.
    void UnloadUIPackage(const std::string& pkgName, const AssetLoader::AssetCallback& callBack = {})
    {
        Unload(pkgName, callBack);
    }
};

} // namespace Kestrola::Vexo::Loader

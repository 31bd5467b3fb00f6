#pragma once
#include "Common/Callback.h"
#include "Engine/Task.h"
#include "Loader/AssetObject.h"
#include "Loader/PackBundle.h"
#include "Loader/PackRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Common {
class SingleTaskRunner;
}

namespace Kestrola::Vexo::Loader {

enum class AssetState : uint8_t { Waitting = 0, DownLoading = 1, LocalLoading = 2, Finish = 3, HasRelease = 4 };

// One resource pack known to an asset loader: its load, its users and its objects.
class AssetPack {
public:
    using AssetMap = std::map<std::string, std::shared_ptr<const AssetObject>>;

    AssetPack(std::string strAssetName, const std::string& strAssetExtension, bool bResident);

    // Takes the loaded pack over from a finished request; true once the pack is in Finish.
    bool AssetReady();
    AssetState State() const { return m_AssetState; }

    // Reads the pack from assetDir; ends early when AssetReady took the request over.
    Engine::Task LoadAsset(std::string assetDir);
    // Only in Finish: drops the main object, the pack (unloadFlag: and the objects taken
    // from it) and the object map.
    void ReleaseAsset(bool unloadFlag);
    void UnloadAssetBundle(bool unloadFlag);
    void UnlaodAssetObject();

    // Fills the object map from the pack (skipping names already there) and returns it.
    const AssetMap& GetAllAsset();
    std::shared_ptr<const AssetObject> GetAsset(const std::string& assetName);
    // The first object of the pack, taken out on the first call.
    std::shared_ptr<const AssetObject> GetMainAsset();
    PackBundle* GetAssetBundle() const { return m_AssetBundle.get(); }

    const std::string& Name() const { return m_strAssetName; }
    const std::string& FullName() const { return m_strAssetFullName; }
    bool IsResident() const { return m_IsResident; }
    int RefCount() const { return m_AssetRefer; }

private:
    friend class AssetLoader;

    Common::SingleTaskRunner* m_loadTaskRunner = nullptr;
    std::vector<Common::Callback<std::string>> m_CallBack;
    AssetState m_AssetState = AssetState::Waitting;
    std::string m_strAssetFullName;
    std::string m_strAssetName;
    bool m_IsResident;
    int m_AssetRefer;
    std::unique_ptr<PackRequest> m_AssetWWW;
    std::shared_ptr<AssetObject> m_AssetObject;
    std::unique_ptr<PackBundle> m_AssetBundle;
    AssetMap m_Assets;
};

} // namespace Kestrola::Vexo::Loader

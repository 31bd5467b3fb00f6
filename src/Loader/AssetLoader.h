#pragma once
#include "Common/Callback.h"
#include "Engine/Task.h"
#include "Loader/AssetPack.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Kestrola::Vexo::Common {
class RunnerHolder;
class SingleTaskRunner;
} // namespace Kestrola::Vexo::Common

namespace Kestrola::Vexo::Loader {

// Loads resource packs from one folder, shares them between users by counting, and runs
// each load as a stepwise task on a runner of its own pool.
class AssetLoader {
public:
    using AssetCallback = Common::Callback<std::string>;

    AssetLoader() = default;
    ~AssetLoader(); // stops the loads still running
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    void InitLoader(const std::string& strLoaderName, std::string strBundlePath);

    // Starts or joins a load. The callback gets the pack name once the pack has loaded,
    // at once when it already has.
    void LoadAssetAsync(const std::string& assetName, const std::string& strAssetExtension, bool bResident,
                        const AssetCallback& callBack);
    void LoadAssetAsync(const std::string& assetName, const std::string& strAssetExtension,
                        const std::string& childDir, bool bResident, const AssetCallback& callBack);
    // Starts or joins a load, then waits a frame at a time until the pack is ready (or unknown).
    Engine::Task LoadAssetSync(std::string assetName, std::string strAssetExtension, bool bResident);
    Engine::Task LoadAssetSync(std::string assetName, std::string strAssetExtension, std::string childDir,
                               bool bResident);

    // Drops one user; true when that released the pack. isKeepLoading has no effect.
    bool ReleaseAsset(const std::string& assetName, const AssetCallback& callBack = {}, bool isKeepLoading = false);
    void ReleaseAllAsset();

    std::shared_ptr<const AssetObject> GetMainAsset(const std::string& assetName);
    PackBundle* GetMainAssetBundle(const std::string& assetName);
    const AssetPack::AssetMap* GetAllAsset(const std::string& assetName);
    AssetPack* GetAssetPack(const std::string& assetName);
    // Unloads a ready pack but keeps the objects taken from it; forgets the pack in any case.
    void UnloadAssetBundle(const std::string& assetName);

    const std::string& AssetDir() const { return m_strAssetDir; }
    bool IsRegistered(const std::string& assetName) const { return m_AllAssets.contains(assetName); }
    // This loader's runners (busy and idle); none before InitLoader.
    const Common::RunnerHolder* RunnerObject() const { return m_objLoaderTaskRunner; }
    size_t IdleRunnerCount() const { return m_qTaskRunnerInFree.size(); }

private:
    Engine::Task LoadingAsset(std::shared_ptr<AssetPack> pack, std::string childDir);
    Common::SingleTaskRunner* GetTaskRunner(AssetPack& pack);
    void ReturnTaskRunner(AssetPack& pack);
    AssetPack* ReadyPack(const std::string& assetName);

    std::string m_strAssetDir;
    std::map<std::string, std::shared_ptr<AssetPack>> m_AllAssets;
    Common::RunnerHolder* m_objLoaderTaskRunner = nullptr;
    std::deque<Common::SingleTaskRunner*> m_qTaskRunnerInFree;
};

} // namespace Kestrola::Vexo::Loader

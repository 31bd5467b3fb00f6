/*
 * Ties one AssetLoader to a holder name and a pack extension that stay fixed from construction, so
 * derived loaders pass bare pack names. The constructor sets no folder; Init hands it over
 * together with the holder name, and therefore belongs before the first load.
 */
#pragma once
#include "Loader/AssetBundleType.h"
#include "Loader/AssetLoader.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Loader {

// One asset loader for one folder and one kind of pack: what the typed loaders share.
class KindLoader {
public:
    KindLoader(const KindLoader&) = delete;
    KindLoader& operator=(const KindLoader&) = delete;

    AssetLoader& Loader() { return m_Loader; }

protected:
    KindLoader(std::string holderName, AssetBundleType kind)
        : m_HolderName(std::move(holderName)), m_Extension(AssetExtension(kind))
    {
    }

    void Init(std::string folder) { m_Loader.InitLoader(m_HolderName, std::move(folder)); }
    Engine::Task LoadSync(std::string name, bool bResident)
    {
        return m_Loader.LoadAssetSync(std::move(name), m_Extension, bResident);
    }
    // Passes false where LoadSync forwards bResident, so a pack that must be resident has to go
    // through LoadSync.
    void LoadAsync(const std::string& name, const AssetLoader::AssetCallback& callBack)
    {
        m_Loader.LoadAssetAsync(name, m_Extension, false, callBack);
    }
    bool Unload(const std::string& name, const AssetLoader::AssetCallback& callBack)
    {
        return m_Loader.ReleaseAsset(name, callBack);
    }

    const std::string m_HolderName;
    const std::string m_Extension;
    AssetLoader m_Loader;
};

} // namespace Kestrola::Vexo::Loader

/*
 * Holds one resource pack through its life: LoadAsset makes the request, the bundle is taken from
 * it, and ReleaseAsset empties everything again. Either LoadAsset or a call to AssetReady may take
 * the bundle, whichever comes first, and clearing m_AssetWWW tells the other that it is done.
 * Objects are pulled from the bundle when first asked for and then kept in m_AssetObject or
 * m_Assets.
 */
#include "Loader/AssetPack.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Loader {

namespace Log = Engine::Log;

namespace {
constexpr std::string_view kFileScheme = "file://";
}

// "sea" with extension "sound" gives the full name "sea.sound". It must be initialised before the
// name is moved away, so member declaration order matters. The first user is counted here, so the
// count starts at 1, or at 0 for a resident pack.
AssetPack::AssetPack(std::string strAssetName, const std::string& strAssetExtension, bool bResident)
    : m_strAssetFullName(strAssetName + "." + strAssetExtension),
      m_strAssetName(std::move(strAssetName)),
      m_IsResident(bResident),
      m_AssetRefer(bResident ? 0 : 1)
{
}

// More than a query: it completes a successful request on the spot, without waiting for LoadAsset
// to resume. A failed one is left for LoadAsset to log.
bool AssetPack::AssetReady()
{
    if (m_AssetWWW && m_AssetWWW->Error().empty()) {
        m_AssetBundle = m_AssetWWW->TakeBundle();
        m_AssetState = AssetState::Finish;
        m_AssetWWW.reset();
    }
    return m_AssetState == AssetState::Finish;
}

Engine::Task AssetPack::LoadAsset(std::string assetDir)
{
    m_AssetState = AssetState::LocalLoading;
    std::string path = assetDir + m_strAssetFullName;
    if (path.find(kFileScheme) == std::string::npos)
        path = std::string(kFileScheme) + path;
    m_AssetWWW = std::make_unique<PackRequest>(path);
    // The local read is done at once; the request still costs its frame, as on the platform.
    co_yield {};
    if (!m_AssetWWW)
        co_return; // AssetReady took it over
    if (m_AssetWWW->Error().empty())
        m_AssetBundle = m_AssetWWW->TakeBundle();
    else
        Log::Error("{}", m_AssetWWW->Error());
    // Set after a failure too, so that waiters are let go; the pack is then finished without a
    // bundle.
    m_AssetState = AssetState::Finish;
    m_AssetWWW.reset();
}

void AssetPack::ReleaseAsset(bool unloadFlag)
{
    // A pack still loading or already released is left as it is, so a second release does nothing.
    if (m_AssetState != AssetState::Finish)
        return;
    UnlaodAssetObject();
    UnloadAssetBundle(unloadFlag);
    m_Assets.clear();
    m_AssetState = AssetState::HasRelease;
}

void AssetPack::UnloadAssetBundle(bool unloadFlag)
{
    if (m_AssetBundle)
        m_AssetBundle->Unload(unloadFlag);
    m_AssetBundle.reset();
}

void AssetPack::UnlaodAssetObject()
{
    // Empties the object in place, so holders that kept it see it as unloaded.
    if (m_AssetObject)
        m_AssetObject->Unload();
    m_AssetObject.reset();
}

const AssetPack::AssetMap& AssetPack::GetAllAsset()
{
    if (!m_AssetBundle) {
        Log::Warning("AssetPack GetAllAsset failed, assetbundle is null, check logic if not on purpose.{}",
                     m_strAssetFullName);
        return m_Assets;
    }
    if (!m_Assets.empty())
        Log::Warning("AssetPack GetAllAsset some assets have already loaded, check logic if not on purpose.{}",
                     m_strAssetFullName);
    for (auto& object : m_AssetBundle->LoadAllAssets()) {
        // emplace keeps the object stored first under a name, so a repeated call does not replace
        // what callers already hold.
        if (!m_Assets.emplace(object->Name(), object).second)
            Log::Warning("AssetPack GetAllAsset same asset has been loaded.{}", object->Name());
    }
    return m_Assets;
}

std::shared_ptr<const AssetObject> AssetPack::GetAsset(const std::string& assetName)
{
    // Fills the map on first use. Without a bundle it stays empty, so each lookup tries again,
    // warns and gives null.
    if (m_Assets.empty())
        GetAllAsset();
    auto it = m_Assets.find(assetName);
    return it == m_Assets.end() ? nullptr : it->second;
}

std::shared_ptr<const AssetObject> AssetPack::GetMainAsset()
{
    // The pack's first object is its main one. Once fetched it is kept, so it is still returned
    // after UnloadAssetBundle has dropped the bundle.
    if (!m_AssetObject && m_AssetBundle)
        m_AssetObject = m_AssetBundle->LoadAsset(0);
    return m_AssetObject;
}

} // namespace Kestrola::Vexo::Loader

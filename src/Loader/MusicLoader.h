/*
 * Gives sound packs a loader of their own by forwarding to KindLoader, which already holds the
 * sound extension. InitMusicLoader supplies the folder, which the constructor leaves out.
 */
#pragma once
#include "Loader/KindLoader.h"

namespace Kestrola::Vexo::Loader {

// Sound packs ("sound") from the folder given at start.
class MusicLoader : public KindLoader {
public:
    static MusicLoader& Instance();
    MusicLoader() : KindLoader("MusicLoader", AssetBundleType::Sound) {}

    void InitMusicLoader(std::string strBundlePath) { Init(std::move(strBundlePath)); }
    // Music is not loaded resident on this path either; LoadAsync fixes the same choice.
    Engine::Task LoadMusicSync(std::string musicName) { return LoadSync(std::move(musicName), false); }
    void LoadMusicAsync(const std::string& musicName, const AssetLoader::AssetCallback& callBack)
    {
        LoadAsync(musicName, callBack);
    }
    // The pack's main object: the sound.
    std::shared_ptr<const AssetObject> GetMusic(const std::string& musicName) { return m_Loader.GetMainAsset(musicName); }
    // Same as the overload below, with an empty callback.
    bool UnloadMusic(const std::string& musicName) { return Unload(musicName, {}); }
    bool UnloadMusic(const std::string& musicName, const AssetLoader::AssetCallback& callBack)
    {
        return Unload(musicName, callBack);
    }
};

} // namespace Kestrola::Vexo::Loader

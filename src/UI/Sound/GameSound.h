#pragma once
#include "Common/Listeners.h"
#include "Data/Setting/UserSettings.h"
#include "Loader/AssetLoader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Engine {
class IAudio;
} // namespace Kestrola::Vexo::Engine

namespace Kestrola::Vexo::Toolkit {
class Stage;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI::Sound {

// The game's sounds on the audio the program gives: the sea under everything from the
// start, a click for every button, the bell at each new year, cannon fire in battles and a
// tune when the result window shows. The sounds are the packs of the resource folder's
// "Sounds/", loaded in the first frames. Volume and mute are the player's settings: read from
// the user data folder at start and written there on every change, which the keys make
// (M mutes and unmutes, + and - step the volume) and the main screen's volume control.
class GameSound {
public:
    static constexpr int VolumeStep = 10;
    // A battle's shots closer together than this are heard as one.
    static constexpr int64_t ShotGapNs = 150'000'000;

    // userFolder: where the settings file is; empty for none (the defaults, nothing written).
    GameSound(Toolkit::Stage& stage, Engine::IAudio& audio, std::string userFolder);
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    const Data::Setting::UserSettings& Settings() const { return m_Settings; }
    void ToggleMute();
    void ChangeVolume(int delta);

    // The sounds playing now (the last made, while it is there); none in a run without sound
    // and while a saved game is played again.
    static GameSound* Current() { return s_Current; }
    // Told when the volume or mute changes and when sounds start or stop.
    static int AddListener(std::function<void()> listener) { return s_Listeners.Add(std::move(listener)); }
    static void RemoveListener(int id) { s_Listeners.Remove(id); }

private:
    void LoadSounds();
    void OnLoaded(const std::string& name);
    void Listen();
    void Unlisten();
    void OnNewYear(int32_t year);
    void OnShot(int32_t landId);
    void ApplyVolume();
    void SaveSettings();

    Toolkit::Stage& m_Stage;
    Engine::IAudio& m_Audio;
    std::string m_UserFolder;
    Data::Setting::UserSettings m_Settings;
    // The sound packs still loading, with the handler each waits on.
    std::vector<std::pair<std::string, Loader::AssetLoader::AssetCallback>> m_Loading;
    int m_InputHandler = 0;
    int m_NoticeHandler = 0;
    int64_t m_LastShotNs = 0;
    bool m_ShotHeard = false;

    static inline GameSound* s_Current = nullptr;
    static inline Common::Listeners s_Listeners;
};

} // namespace Kestrola::Vexo::UI::Sound

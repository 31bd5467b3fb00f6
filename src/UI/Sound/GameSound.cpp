/*
 * Turns key presses, stage notices and messenger events into calls on the audio, and keeps the
 * player's volume settings in step with it. The constructor applies the volume, subscribes the
 * handlers and starts the loads; each load ends in OnLoaded, which hands the bytes to the audio. A
 * change to the settings is applied, saved and then told to the listeners, which read the new
 * state back through Current(). The destructor undoes the subscriptions and the loads still
 * running, since their callbacks hold this object.
 */
#include "UI/Sound/GameSound.h"

#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Audio.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/MusicLoader.h"
#include "Toolkit/Stage.h"

#include <array>

namespace Kestrola::Vexo::UI::Sound {

using Common::MessengerEventDef;
using Loader::AssetBundleDir;
using Loader::MusicLoader;

namespace {

constexpr std::array<const char*, 5> kSounds{AssetBundleDir::SOUND_SEA, AssetBundleDir::SOUND_CLICK,
                                             AssetBundleDir::SOUND_BELL, AssetBundleDir::SOUND_CANNON,
                                             AssetBundleDir::SOUND_RESULT};
// The content pane of the game's result window.
constexpr const char* kResultWindow = "ResultWindow";

} // namespace

// m_Settings is loaded from m_UserFolder, not from the parameter, which has been moved from by
// then. This relies on m_UserFolder being declared before m_Settings in the class.
GameSound::GameSound(Toolkit::Stage& stage, Engine::IAudio& audio, std::string userFolder)
    : m_Stage(stage), m_Audio(audio), m_UserFolder(std::move(userFolder)),
      m_Settings(Data::Setting::UserSettings::Load(m_UserFolder))
{
    // Before the loads, so that the sea does not start at a volume other than the player's.
    ApplyVolume();
    Listen();
    LoadSounds();
    // Set before the listeners are told, because they look at Current() to see what plays.
    s_Current = this;
    s_Listeners.Tell();
}

GameSound::~GameSound()
{
    // If a later GameSound has taken over, Current() belongs to it and stays as it is.
    if (s_Current == this) {
        s_Current = nullptr;
        s_Listeners.Tell();
    }
    Unlisten();
    // Loads still running stop here, so none calls back into what is gone.
    for (const auto& [name, done] : m_Loading)
        MusicLoader::Instance().UnloadMusic(name, done);
    m_Audio.StopLoop();
}

void GameSound::LoadSounds()
{
    MusicLoader::Instance().InitMusicLoader(Common::GameFunc::GetBundleResPath() + AssetBundleDir::BUNDLE_PATH_SOUND);
    for (const char* name : kSounds) {
        Loader::AssetLoader::AssetCallback done = [this](std::string loaded) { OnLoaded(loaded); };
        // Noted before the load is asked for, so OnLoaded finds the entry to remove however early
        // it runs. The callback is kept because the destructor passes it to UnloadMusic with the
        // name.
        m_Loading.emplace_back(name, done);
        MusicLoader::Instance().LoadMusicAsync(name, done);
    }
}

void GameSound::OnLoaded(const std::string& name)
{
    // A finished load leaves the list first, whether it worked or not, so the destructor cancels
    // only those still running.
    std::erase_if(m_Loading, [&](const auto& loading) { return loading.first == name; });
    auto music = MusicLoader::Instance().GetMusic(name);
    if (!music || !music->IsLoaded())
        Engine::Log::Warning("Sound {} is missing; it stays silent", name);
    else if (m_Audio.Load(name, music->Bytes()) && name == AssetBundleDir::SOUND_SEA)
        m_Audio.Loop(name);
    // The audio keeps its own copy; the pack is not needed any more.
    MusicLoader::Instance().UnloadMusic(name);
}

void GameSound::Listen()
{
    m_InputHandler = m_Stage.AddInputHandler([this](const Engine::InputEvent& event) {
        const auto* key = std::get_if<Engine::KeyEvent>(&event);
        // Only the press counts; without this the release would toggle the mute straight back.
        if (!key || !key->down)
            return;
        if (key->key == Engine::Key::M)
            ToggleMute();
        else if (key->key == Engine::Key::Plus)
            ChangeVolume(VolumeStep);
        else if (key->key == Engine::Key::Minus)
            ChangeVolume(-VolumeStep);
    });
    m_NoticeHandler = m_Stage.AddNoticeHandler([this](Toolkit::StageNotice notice, const Toolkit::Object& object) {
        if (notice == Toolkit::StageNotice::ButtonClick)
            m_Audio.Play(AssetBundleDir::SOUND_CLICK);
        else if (notice == Toolkit::StageNotice::WindowShown && object.Name() == kResultWindow)
            m_Audio.Play(AssetBundleDir::SOUND_RESULT);
    });
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::GAME_NEW_YEAR,
                                            Common::Callback<int32_t>::Bind(this, &GameSound::OnNewYear));
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_SHOT,
                                            Common::Callback<int32_t>::Bind(this, &GameSound::OnShot));
}

void GameSound::Unlisten()
{
    m_Stage.RemoveInputHandler(m_InputHandler);
    m_Stage.RemoveNoticeHandler(m_NoticeHandler);
    try {
        // The callbacks are bound anew from the same object and methods as in Listen, so the two
        // places must change together.
        Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::GAME_NEW_YEAR,
                                                   Common::Callback<int32_t>::Bind(this, &GameSound::OnNewYear));
        Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_SHOT,
                                                   Common::Callback<int32_t>::Bind(this, &GameSound::OnShot));
    } catch (const Common::MessengerInternal::ListenerException& e) {
        // Someone emptied the bus before us: nothing of ours is left on it.
        Engine::Log::Debug("GameSound: {}", e.what());
    }
}

void GameSound::OnNewYear(int32_t)
{
    m_Audio.Play(AssetBundleDir::SOUND_BELL);
}

// Plays a shot unless the last one played was under ShotGapNs ago. Dropped shots do not move
// m_LastShotNs, so steady fire is thinned out rather than silenced: of shots at 0, 100 and 160 ms,
// the first and third are heard, the third being 160 ms after the first. m_ShotHeard lets the very
// first through whatever the clock reads.
void GameSound::OnShot(int32_t)
{
    const int64_t now = Engine::GetClock().NowNs();
    if (m_ShotHeard && now - m_LastShotNs < ShotGapNs)
        return;
    m_ShotHeard = true;
    m_LastShotNs = now;
    m_Audio.Play(AssetBundleDir::SOUND_CANNON);
}

void GameSound::ToggleMute()
{
    m_Settings.SetMuted(!m_Settings.Muted());
    ApplyVolume();
    SaveSettings();
    s_Listeners.Tell();
}

void GameSound::ChangeVolume(int delta)
{
    // Compared below with what the settings hold after SetVolume, not with before + delta, so a
    // step that leaves the stored volume unchanged counts as no change.
    const int before = m_Settings.Volume();
    m_Settings.SetVolume(before + delta);
    // Turning the volume while muted means the player wants to hear it.
    const bool wasMuted = m_Settings.Muted();
    // The old mute state is read before this line, as it decides below whether unmuting alone is
    // worth applying and saving.
    m_Settings.SetMuted(false);
    if (m_Settings.Volume() == before && !wasMuted)
        return;
    ApplyVolume();
    SaveSettings();
    s_Listeners.Tell();
}

void GameSound::ApplyVolume()
{
    // The cast comes before the division, which would otherwise drop the fraction in whole
    // numbers. Muting sends 0 to the audio but leaves the stored volume alone, so unmuting brings
    // the old level back.
    const auto volume = static_cast<float>(m_Settings.Volume()) / Data::Setting::UserSettings::MaxVolume;
    m_Audio.SetVolume(m_Settings.Muted() ? 0 : volume);
    Engine::Log::Debug("Sound volume {}%{}", m_Settings.Volume(), m_Settings.Muted() ? ", muted" : "");
}

void GameSound::SaveSettings()
{
    m_Settings.Save(m_UserFolder);
}

} // namespace Kestrola::Vexo::UI::Sound

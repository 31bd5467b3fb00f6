/*
 * Runs one game at a time and swaps it for the saved one when the player asks. The constructor
 * looks for a saved game, then starts a fresh run whose header records whether one was offered.
 * RunSteps drives the frames, and after each of them AfterFrame looks for a resume request, which
 * Resume answers by building a new Play and replaying the log into it. SaveOffer carries the offer
 * to the screens and their requests back.
 */
#include "Replay/Session.h"

#include "Engine/Log.h"
#include "Replay/FontFingerprint.h"
#include "Replay/FreshStart.h"
#include "Replay/ReplayFile.h"
#include "UI/Save/SaveOffer.h"
#include "UI/Sound/GameSound.h"
#include "UI/Speed/GameSpeed.h"

#include <chrono>
#include <filesystem>

namespace Kestrola::Vexo::Replay {

Session::Session(Engine::ManualClock& clock, Config config) : m_Clock(clock), m_Config(std::move(config))
{
    // Must come before CheckSavedGame, which may place a new offer.
    UI::Save::SaveOffer::Reset();
    CheckSavedGame();
    InputLog log;
    log.header.seed = m_Config.seed;
    log.header.fps = m_Clock.Fps();
    log.header.width = m_Config.width;
    log.header.height = m_Config.height;
    log.header.fonts = FontFingerprint(*m_Config.play.fonts);
    log.header.resumeOffered = m_Offered.has_value();
    // Filled only if CheckSavedGame needed the hash; otherwise the run can ask for it through
    // resourcesHash.
    if (m_Resources)
        log.header.resources = *m_Resources;
    m_Play = std::make_unique<Play>(m_Clock, PlayConfig(), std::move(log), false);
    StartSound();
}

Session::~Session()
{
    // The sound is built on the run's stage, so it goes first; by declaration order the run would
    // be destroyed before it.
    m_Sound.reset();
    m_Play.reset();
}

Play::Config Session::PlayConfig()
{
    Play::Config config = m_Config.play;
    config.savePath = SavedGame::PathIn(m_Config.userFolder);
    // Captures this, so a Play must not outlive its session.
    config.resourcesHash = [this] { return Resources(); };
    return config;
}

const Loader::ContentHash& Session::Resources()
{
    if (!m_Resources) {
        std::string error;
        m_Resources = Loader::ResourceContentHash(m_Config.resourceFolder, &error);
        if (!m_Resources) {
            Engine::Log::Warning("The resources cannot be hashed ({}); saved games are kept without their hash", error);
            // Stored even on failure, so the hashing is not tried again and the warning comes
            // once.
            m_Resources = Loader::ContentHash{};
        }
    }
    return *m_Resources;
}

void Session::CheckSavedGame()
{
    const std::string path = SavedGame::PathIn(m_Config.userFolder);
    std::error_code ec;
    // Returning here spares the hashing of the resources when there is no saved game.
    if (path.empty() || !std::filesystem::exists(path, ec))
        return;
    SavedGame::Found found = SavedGame::Load(m_Config.userFolder, Resources());
    if (found.log) {
        m_Offered = std::move(found.log);
        UI::Save::SaveOffer::Offer(true);
        Engine::Log::Debug("A saved game to go on with: {} frames", m_Offered->lastFrame);
    } else if (found.refusal == SavedGame::Refusal::Damaged || found.refusal == SavedGame::Refusal::OtherData) {
        UI::Save::SaveOffer::Offer(false, found.refusal == SavedGame::Refusal::Damaged ? "Save_Damaged" : "Save_OtherData",
                                   found.keptAs);
    }
}

void Session::StartSound()
{
    if (m_Config.audio)
        m_Sound = std::make_unique<UI::Sound::GameSound>(m_Play->Stage(), *m_Config.audio, m_Config.userFolder);
}

int Session::RunSteps(int steps, std::span<const Engine::InputEvent> events, int64_t frameLimit)
{
    // Fixed before the loop, so a speed changed during the pass counts from the next one. With 2
    // steps of 3 frames, 6 frames run; a stop after the third returns 3.
    const int frames = steps * UI::Speed::GameSpeed::FramesPerStep();
    for (int i = 0; i < frames; ++i) {
        m_Play->RunFrame(i == 0 ? events : std::span<const Engine::InputEvent>());
        if (QuitRequested() || (frameLimit > 0 && m_Play->Frame() >= frameLimit))
            m_QuitAsked = true;
        // AfterFrame is called first, so a resume request is still carried out in a frame that
        // also quits.
        if (AfterFrame() || m_QuitAsked)
            return i + 1;
    }
    return frames;
}

bool Session::AfterFrame()
{
    // A new game has replaced the saved one.
    if (m_Offered && !UI::Save::SaveOffer::Offered())
        m_Offered.reset();
    return UI::Save::SaveOffer::TakeResumeRequest() && Resume();
}

bool Session::QuitRequested()
{
    return UI::Save::SaveOffer::TakeQuitRequest();
}

bool Session::Resume()
{
    if (!m_Offered)
        return false;
    const auto start = std::chrono::steady_clock::now();
    InputLog log = std::move(*m_Offered);
    m_Offered.reset();
    SameFonts(log.header, *m_Config.play.fonts);
    // The old run must be gone before the shared state is reset and the new run is built on it.
    m_Sound.reset();
    m_Play.reset();
    ResetToFreshStart();
    // Read before the log is moved into the new run.
    const int64_t frames = log.lastFrame;
    m_Play = std::make_unique<Play>(m_Clock, PlayConfig(), std::move(log), true);
    m_Play->ReplayTo(frames);
    // The 离开游戏 that ended the saved run was the old program's; this one goes on.
    UI::Save::SaveOffer::TakeQuitRequest();
    m_LastResumeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Engine::Log::Debug("The saved game goes on at frame {} (played again in {:.0f} ms)", frames, m_LastResumeMs);
    // Created only now, on the new run's stage, so no GameSound exists during the replay.
    StartSound();
    return true;
}

} // namespace Kestrola::Vexo::Replay

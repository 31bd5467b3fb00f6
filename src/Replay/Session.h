#pragma once
#include "Engine/Clock.h"
#include "Replay/Play.h"
#include "Replay/SavedGame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Engine {
class IAudio;
}
namespace Kestrola::Vexo::UI::Sound {
class GameSound;
}

namespace Kestrola::Vexo::Replay {

// The runs of the game in one program, over one screen. The first starts fresh and, when the
// player's folder holds a saved game of these resources, the home screen offers it (a refused
// one is kept aside and the home screen says why). Going on with it replaces the run: the
// saved game's log played again from a fresh start, without drawing, at its recorded screen
// size to its last frame; the game then goes on from there, its log growing in the same file.
class Session {
public:
    struct Config {
        Play::Config play;           // fonts and scene resources; the save path is the session's
        std::string userFolder;      // the player's folder; empty: nothing saved or offered
        std::string resourceFolder;  // for the resources' content hash
        uint64_t seed = 0;
        int width = 1280; // the screen at the start, in pixels
        int height = 720;
        Engine::IAudio* audio = nullptr; // the game's sounds on it; none: no sounds
    };

    Session(Engine::ManualClock& clock, Config config);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Play& Current() { return *m_Play; }
    // One pass of the window's loop: `steps` steps of its fixed step, each of
    // GameSpeed::FramesPerStep() whole frames, the events acting in the first frame. It stops
    // early when the player asks to quit (QuitAsked), when a resume replaced the run (which
    // goes on with the next pass) or at frameLimit (0: none). The frames run.
    int RunSteps(int steps, std::span<const Engine::InputEvent> events, int64_t frameLimit = 0);
    bool QuitAsked() const { return m_QuitAsked; }
    // After each frame: carries out a request to go on with the saved game. True when the run
    // was replaced (whoever holds its loop or stage takes the new one).
    bool AfterFrame();
    // Goes on with the offered saved game now; false when none is offered.
    bool Resume();

    // The saved game found at the start, while it is offered.
    const std::optional<InputLog>& Offered() const { return m_Offered; }
    // The content hash of the resources, read once.
    const Loader::ContentHash& Resources();
    // How long the last resume took to play the log again, in milliseconds.
    double LastResumeMs() const { return m_LastResumeMs; }

private:
    // The player asked to quit (once).
    bool QuitRequested();
    void CheckSavedGame();
    void StartSound();
    Play::Config PlayConfig();

    Engine::ManualClock& m_Clock;
    Config m_Config;
    std::optional<Loader::ContentHash> m_Resources;
    std::optional<InputLog> m_Offered;
    std::unique_ptr<UI::Sound::GameSound> m_Sound;
    std::unique_ptr<Play> m_Play;
    double m_LastResumeMs = 0;
    bool m_QuitAsked = false;
};

} // namespace Kestrola::Vexo::Replay

#pragma once
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessMap.h"
#include "AutoPlay/HeadlessViews.h"
#include "AutoPlay/HeadlessWindows.h"
#include "Engine/Clock.h"
#include "MainLoop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo::Data::Initial {
class InitialInfo;
}
namespace Kestrola::Vexo::Data::Mode {
class ModeInfo;
}

namespace Kestrola::Vexo::AutoPlay {

class HeadlessGame;
class ScriptedPlayer;

// What a game is played with: the country (its starting setup's land id), the mode and
// the seed of the game's rule draws, which also seeds the player's own generator.
struct GameSetup {
    int32_t countryId = 0;
    int32_t modeId = 0;
    uint64_t seed = 1;
};

enum class GamePhase {
    Home,      // the home screen: a game can be chosen
    Entering,  // a country was chosen; the game is being entered
    Playing,   // the calendar runs
    Result,    // the result window is open
    Returning, // confirmed: torn down, on the way home
};

// Where the answers to the logic come from when the stand-ins do not give them by their own
// rules (a replayed order log): at each frame's input, after the logic's update, whenever
// the logic asks the screens something (once the stand-ins have taken it), and at each step
// of a view asked for in a game until it is shown.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    virtual void AtInput(HeadlessGame& game, int64_t frame) = 0;
    virtual void AfterLogic(HeadlessGame& game, int64_t frame) = 0;
    virtual void OnAsk(HeadlessGame& game, AskKind kind) = 0;
    virtual bool ViewReady(HeadlessGame& game, Logic::GameView view) = 0;
};

// A whole game without a screen, on the one main loop the fast way: the manual clock, and
// behind the logic's seams the windows, views and map that the screens would be. Their
// answers and the player's orders are the loop's input at each frame boundary; with an
// answer source the stand-ins neither pause the calendar nor answer by themselves, and
// the source gives every answer. Only one may live at a time; the world must be loaded
// before it is made, and the home screen is shown as it is made.
class HeadlessGame {
public:
    explicit HeadlessGame(int fps = 60, AnswerSource* answers = nullptr);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Chooses the mode and the country at the next whole second, as the home screen would.
    // Empty when the choice was taken, else why not (not at home, unknown country or mode).
    std::string StartGame(const GameSetup& setup);
    // The same choice at once, from the answer source's input.
    std::string ChooseNow(const GameSetup& setup);
    // Runs frames until the chosen game has ended and the home screen is back; false when
    // that takes more than maxFrames.
    bool PlayToEnd(int64_t maxFrames);
    // Frames of the main loop, each a step of the manual clock.
    void RunFrames(int64_t frames = 1);

    void SetPlayer(ScriptedPlayer* player) { m_Player = player; }
    GamePhase Phase() const { return m_Phase; }
    // The chosen game has ended and the home screen is back (not the last game's summary
    // while a new choice is still waiting to start).
    bool Ended() const { return m_Phase == GamePhase::Home && !m_Pending && m_Summary; }
    // The state of the last game as its result window showed.
    const std::optional<GameSummary>& LastSummary() const { return m_Summary; }
    // Frames since the last game's calendar was entered.
    int64_t GameFrame() const { return m_GameFrame; }
    int64_t Frame() const { return m_Clock.Frame(); }
    int Fps() const { return m_Clock.Fps(); }
    // The most timers in use at the end of a frame since the last game was chosen.
    size_t PeakTimersInUse() const { return m_PeakTimers; }
    // Frames a game may take at most: its 912 seconds, with room for every pause.
    int64_t FrameBudget() const;

    HeadlessWindows& Windows() { return m_Windows; }
    HeadlessViews& Views() { return m_Views; }
    HeadlessMap& Map() { return m_Map; }

private:
    // Installed for the lifetime of the game, before the loop is made.
    struct InstalledClock {
        explicit InstalledClock(int fps);
        ~InstalledClock();
        Engine::ManualClock clock;
    };

    struct Choice {
        uint64_t seed;
        const Data::Initial::InitialInfo* country;
        const Data::Mode::ModeInfo* mode;
    };
    // Empty when the choice can be taken now, else why not.
    static std::string Check(const GameSetup& setup, Choice& choice);
    void OnFrameInput();
    void Choose();
    void OnGameStart();
    void OnResultShown();
    void OnMapReset();

    InstalledClock m_Installed;
    Engine::ManualClock& m_Clock;
    AnswerSource* m_Answers;
    HeadlessWindows m_Windows;
    HeadlessViews m_Views;
    HeadlessMap m_Map;
    ScriptedPlayer* m_Player = nullptr;
    GamePhase m_Phase = GamePhase::Home;
    std::optional<Choice> m_Pending;
    std::optional<GameSummary> m_Summary;
    int64_t m_GameFrame = 0;
    size_t m_PeakTimers = 0;
    // Last: its start shows the home screen through the stand-ins.
    MainLoop m_Loop;
};

} // namespace Kestrola::Vexo::AutoPlay

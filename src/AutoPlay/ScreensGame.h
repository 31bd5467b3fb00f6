#pragma once
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/OrderLog.h"
#include "AutoPlay/ScreenHands.h"
#include "AutoPlay/ScreensRecorder.h"
#include "Common/Callback.h"
#include "Engine/Clock.h"
#include "GameDriver.h"
#include "MainLoop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class Stage;
}

namespace Kestrola::Vexo::AutoPlay {

class ScriptedPlayer;

// A whole game through the real screens on the one main loop: a stage of the Null backend,
// the caller's manual clock, the screens behind the logic's seams. The scripted player's
// hands click through the test driver's hit-testing, the screens answer the logic, and the
// recorder keeps the order log of everything that moved the logic from outside. The world
// must be loaded before it is made; the UI packages come from the resource folder as the
// start-up, which runs as it is made, loads them. When it goes, the process is put back as
// a fresh start has it, the world's tables unloaded too. Only one may live at a time.
class ScreensGame {
public:
    ScreensGame(Toolkit::Stage& stage, Engine::ManualClock& clock, const std::string& resDir);
    ~ScreensGame();
    ScreensGame(const ScreensGame&) = delete;
    ScreensGame& operator=(const ScreensGame&) = delete;

    // Chooses the mode and the country by clicks at the home screen (the login first, the
    // first time), then starts the game. Empty when it was chosen, else why not.
    std::string StartGame(const GameSetup& setup);
    // Plays the chosen game to its result window by clicks, confirms it and runs until the
    // home screen is back; false when that takes more than maxFrames.
    bool PlayToEnd(int64_t maxFrames);

    // The player gets the screens' hands. It takes a turn whenever its turn's frames'
    // worth of calendar time has run since its last turn ended: the frames of its clicks,
    // with their windows pausing the calendar, do not count.
    void SetPlayer(ScriptedPlayer* player);
    GamePhase Phase() const { return m_Phase; }
    const std::optional<GameSummary>& LastSummary() const { return m_Summary; }
    int64_t GameFrame() const { return m_GameFrame; }
    int64_t Frame() const { return m_Clock.Frame(); }
    int Fps() const { return m_Clock.Fps(); }
    size_t PeakTimersInUse() const { return m_PeakTimers; }
    // As a game on the seams, with room for every click of a busy player.
    int64_t FrameBudget() const;

    const OrderLog& Log() const { return m_Log; }
    const ShownCounts& Shown() const { return m_Recorder.Shown(); }
    const ScreenHands& Hands() const { return m_Hands; }
    const ScreensRecorder& Recorder() const { return m_Recorder; }
    MainLoop& Loop() { return m_Loop; }
    GameDriver& Driver() { return m_Driver; }

private:
    // The game's resource root while the game lives.
    struct BundlePath {
        explicit BundlePath(const std::string& resDir);
        ~BundlePath();
        std::string saved;
    };
    // Once the loop and the screens have gone.
    struct FreshAfter {
        FreshAfter() = default;
        FreshAfter(const FreshAfter&) = delete;
        FreshAfter& operator=(const FreshAfter&) = delete;
        ~FreshAfter();
    };

    void Turn();
    void OnGameStart();
    void OnMapReset();

    Engine::ManualClock& m_Clock;
    BundlePath m_Bundle;
    FreshAfter m_FreshAfter;
    OrderLog m_Log;
    MainLoop m_Loop;
    GameDriver m_Driver;
    ScreensRecorder m_Recorder;
    ScreenHands m_Hands;
    Common::Callback<> m_GameStartListener;
    Common::Callback<> m_MapResetListener;
    ScriptedPlayer* m_Player = nullptr;
    GamePhase m_Phase = GamePhase::Home;
    std::optional<GameSummary> m_Summary;
    int64_t m_GameFrame = 0;
    int64_t m_NextTurn = 0;
    size_t m_PeakTimers = 0;
};

} // namespace Kestrola::Vexo::AutoPlay

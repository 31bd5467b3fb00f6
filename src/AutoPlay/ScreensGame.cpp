/*
 * Runs one game from the home screen to its result and back by way of a phase variable. The
 * constructor hooks the recorder into the loop's frame and runs frames until the start-up is done;
 * StartGame then needs phase Home, turns the ids into list positions and lets the hands click.
 * PlayToEnd steps by phase, but the phase also moves from outside its loop: GAME_START sets
 * Playing, the recorder's result hook sets Result and MAP_RESET sets Home. Those calls arrive
 * while the driver or the hands run frames, so the phase can change inside a single step.
 */
#include "AutoPlay/ScreensGame.h"

#include "AutoPlay/ScriptedPlayer.h"
#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "GlobalRes.h"
#include "Logic/GameRandom.h"
#include "Logic/Time/TimeLogic.h"
#include "Replay/FreshStart.h"
#include "UI/UIBigLoading.h"

#include <algorithm>

namespace Kestrola::Vexo::AutoPlay {

using Common::Messenger;
using Common::MessengerEventDef;
using Logic::Time::TimeLogic;

namespace {
constexpr int64_t kGameSeconds = 912;
constexpr int64_t kFramesToHome = 600;
// A busy player's clicks may take as many frames again as the game's own.
constexpr int64_t kClickShare = 4;
} // namespace

ScreensGame::BundlePath::BundlePath(const std::string& resDir) : saved(Common::GameFunc::s_strBundlePath)
{
    // A missing slash is added, so "res" becomes "res/"; an empty path stays empty, since a lone
    // slash would point at the file system's root.
    Common::GameFunc::s_strBundlePath = resDir.empty() || resDir.ends_with('/') ? resDir : resDir + '/';
}

ScreensGame::BundlePath::~BundlePath() { Common::GameFunc::s_strBundlePath = saved; }

// Members go in reverse order of declaration, so this runs after the hands, recorder, driver and
// loop, and before m_Bundle puts the old path back.
ScreensGame::FreshAfter::~FreshAfter() { Replay::ResetToFreshStart(); }

ScreensGame::ScreensGame(Toolkit::Stage& stage, Engine::ManualClock& clock, const std::string& resDir)
    : m_Clock(clock), m_Bundle(resDir), m_Log(clock.Fps()),
      m_Loop(MainLoop::Setup{&stage, GlobalRes::SeaScene(), false,
                             [this] {
                                 m_Recorder.AtInput();
                                 if (m_Phase == GamePhase::Playing)
                                     ++m_GameFrame;
                             },
                             {},
                             [this] { m_Recorder.AfterLogic(); }}),
      m_Driver(m_Loop, clock), m_Recorder(clock, stage, m_Log), m_Hands(m_Driver, m_Recorder),
      m_GameStartListener(Common::Callback<>::Bind(this, &ScreensGame::OnGameStart)),
      m_MapResetListener(Common::Callback<>::Bind(this, &ScreensGame::OnMapReset))
{
    m_Driver.SetPresenter([this] {
        m_Recorder.AtFrameEnd();
        m_PeakTimers = std::max(m_PeakTimers, TimeLogic::TimersInUse());
    });
    // The summary is taken as the result is asked for, because confirming it tears the game down.
    m_Recorder.SetResultShown([this] {
        m_Summary = CaptureGameSummary();
        m_Phase = GamePhase::Result;
    });
    Messenger<>::AddListener(MessengerEventDef::GAME_START, m_GameStartListener);
    Messenger<>::AddListener(MessengerEventDef::MAP_RESET, m_MapResetListener);
    // The start-up behind the loading cover: the packages, the home view, the chart, the login.
    for (int64_t i = 0; i < kFramesToHome && (i == 0 || m_Loop.TaskCount() > 0 || UI::UIBigLoading::IsShowing()); ++i)
        m_Driver.RunFrames(1);
    m_Recorder.WatchFlags();
}

ScreensGame::~ScreensGame()
{
    Messenger<>::RemoveListener(MessengerEventDef::MAP_RESET, m_MapResetListener);
    Messenger<>::RemoveListener(MessengerEventDef::GAME_START, m_GameStartListener);
    // A game left unfinished goes with the rest once the loop has gone (FreshAfter).
    m_Loop.Quit();
}

// At 30 frames a second this gives 4 * 912 * 30 + 600 = 110040 frames.
int64_t ScreensGame::FrameBudget() const { return kClickShare * kGameSeconds * m_Clock.Fps() + kFramesToHome; }

std::string ScreensGame::StartGame(const GameSetup& setup)
{
    if (m_Phase != GamePhase::Home)
        return "a game is running";
    const auto countries = Data::StaticData::InitialMgr().GetInitials();
    auto country = std::find_if(countries.begin(), countries.end(), [&](const auto* c) { return c->LandId() == setup.countryId; });
    if (country == countries.end())
        return "no country " + std::to_string(setup.countryId);
    const auto modes = Data::StaticData::ModeMgr().AllModeList();
    auto mode = std::find_if(modes.begin(), modes.end(), [&](const auto* m) { return m->ModeId() == setup.modeId; });
    if (mode == modes.end())
        return "no mode " + std::to_string(setup.modeId);
    // PlayToEnd takes phase Home with a summary as a finished game, so an old summary must go
    // before the new game is chosen. The refusals above leave it in place.
    m_Summary.reset();
    m_GameFrame = 0;
    m_PeakTimers = 0;
    m_Recorder.ResetCounts();
    // Seeding waits for the start click so that frames run by the earlier clicks cannot draw from
    // the game's sequence.
    const auto choose = [&] {
        // On the click that starts the game, as the seams' harness does at its choice.
        Logic::SeedGameRandom(setup.seed);
        if (m_Player)
            m_Player->OnGameStart(setup.seed);
    };
    if (!m_Hands.ChooseGame(static_cast<size_t>(mode - modes.begin()), static_cast<size_t>(country - countries.begin()),
                            choose,
                            {static_cast<uint64_t>(setup.countryId), static_cast<uint64_t>(setup.modeId), setup.seed}))
        return "the home screen did not take the choice";
    m_Phase = GamePhase::Entering;
    return {};
}

void ScreensGame::SetPlayer(ScriptedPlayer* player)
{
    m_Player = player;
    if (m_Player)
        m_Player->SetHands(m_Hands);
}

void ScreensGame::Turn()
{
    m_Player->TakeTurn();
    // Read after the turn, so time spent in it is not counted. Acting every 30 frames at 60 a
    // second adds 500,000,000; multiplying before dividing keeps the fraction.
    m_NextTurn = TimeLogic::CurElapsedTime() + int64_t{1'000'000'000} * m_Player->ActEveryFrames() / m_Clock.Fps();
}

bool ScreensGame::PlayToEnd(int64_t maxFrames)
{
    // The limit is checked between steps only, so a turn whose clicks run many frames can pass it.
    const int64_t end = Frame() + maxFrames;
    while (Frame() < end) {
        switch (m_Phase) {
        case GamePhase::Home:
            if (m_Summary)
                return true;
            m_Driver.RunFrames(1);
            break;
        case GamePhase::Result:
            // Returning already while the click's frame tears the game down.
            m_Phase = GamePhase::Returning;
            if (!m_Hands.ConfirmResult()) {
                // Back to Result so that the next pass tries again, after a frame that lets the
                // button become touchable.
                m_Phase = GamePhase::Result;
                m_Driver.RunFrames(1);
            }
            break;
        case GamePhase::Playing:
            if (m_Hands.ClearPopups() && m_Player && TimeLogic::CurElapsedTime() >= m_NextTurn)
                Turn();
            else
                m_Driver.RunFrames(1);
            break;
        case GamePhase::Entering:
        case GamePhase::Returning:
            m_Hands.ClearPopups();
            m_Driver.RunFrames(1);
            break;
        }
    }
    return m_Phase == GamePhase::Home && m_Summary;
}

void ScreensGame::OnGameStart()
{
    m_Phase = GamePhase::Playing;
    m_GameFrame = 0;
    // Zero makes the first turn due as soon as no popup is in the way.
    m_NextTurn = 0;
}

void ScreensGame::OnMapReset()
{
    m_Recorder.GameLeft();
    // Only a reset that follows the confirmed result ends the run; in another phase the phase
    // stays as it is.
    if (m_Phase == GamePhase::Returning)
        m_Phase = GamePhase::Home;
}

} // namespace Kestrola::Vexo::AutoPlay

#include "AutoPlay/HeadlessGame.h"

#include "AutoPlay/ScriptedPlayer.h"
#include "Data/StaticData.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/GameRandom.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::AutoPlay {

namespace {
// A game is 912 seconds of running calendar; every pause and the way in and out cost
// frames on top, far fewer than a second game's worth.
constexpr int64_t kGameSeconds = 912;
constexpr int64_t kFramesToHome = 600;
} // namespace

HeadlessGame::InstalledClock::InstalledClock(int fps) : clock(fps) { Engine::SetClock(&clock); }

HeadlessGame::InstalledClock::~InstalledClock() { Engine::SetClock(nullptr); }

HeadlessGame::HeadlessGame(int fps, AnswerSource* answers)
    : m_Installed(fps), m_Clock(m_Installed.clock), m_Answers(answers), m_Windows(answers == nullptr),
      m_Loop([this] {
          // The source hears of the asks from the first frame: the start shows the login.
          if (m_Answers) {
              m_Windows.SetOnAsk([this](AskKind kind) { m_Answers->OnAsk(*this, kind); });
              m_Map.SetOnFlagRemove([this] { m_Answers->OnAsk(*this, AskKind::FlagRemoval); });
              // The start-up's and the home's views are each way's own.
              m_Views.SetReadyCheck([this](Logic::GameView view) {
                  return m_Phase == GamePhase::Home || m_Answers->ViewReady(*this, view);
              });
          }
          MainLoop::Setup setup{nullptr, {}, false, [this] { OnFrameInput(); }, {}, {}};
          if (m_Answers)
              setup.afterLogic = [this] { m_Answers->AfterLogic(*this, m_Clock.Frame()); };
          return setup;
      }())
{
    m_Windows.SetResultShown([this] { OnResultShown(); });
    m_Map.SetOnGameStart([this] { OnGameStart(); });
    m_Map.SetOnMapReset([this] { OnMapReset(); });
    // The start sequence on a loaded world: the home view, the map, the login window.
    for (int64_t i = 0; i < kFramesToHome && m_Loop.TaskCount() > 0; ++i)
        RunFrames(1);
}

HeadlessGame::~HeadlessGame()
{
    for (int64_t i = 0; i < kFramesToHome && m_Phase == GamePhase::Returning; ++i)
        RunFrames(1);
    m_Loop.Quit();
    // A game left unfinished goes too; the process is left as a fresh one.
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
}

int64_t HeadlessGame::FrameBudget() const { return 2 * kGameSeconds * m_Clock.Fps() + kFramesToHome; }

std::string HeadlessGame::Check(const GameSetup& setup, Choice& choice)
{
    const auto* country = Data::StaticData::InitialMgr().GetInitialById(setup.countryId);
    if (!country)
        return "no country " + std::to_string(setup.countryId);
    const auto modes = Data::StaticData::ModeMgr().AllModeList();
    auto mode = std::find_if(modes.begin(), modes.end(), [&](const auto* m) { return m->ModeId() == setup.modeId; });
    if (mode == modes.end())
        return "no mode " + std::to_string(setup.modeId);
    choice = Choice{setup.seed, country, *mode};
    return {};
}

std::string HeadlessGame::StartGame(const GameSetup& setup)
{
    if (m_Phase != GamePhase::Home || m_Pending)
        return "a game is running";
    Choice choice{};
    std::string refused = Check(setup, choice);
    if (refused.empty())
        m_Pending = choice;
    return refused;
}

std::string HeadlessGame::ChooseNow(const GameSetup& setup)
{
    if (m_Phase != GamePhase::Home || m_Pending)
        return "a game is running";
    Choice choice{};
    std::string refused = Check(setup, choice);
    if (!refused.empty())
        return refused;
    m_Pending = choice;
    Choose();
    return {};
}

bool HeadlessGame::PlayToEnd(int64_t maxFrames)
{
    for (int64_t i = 0; i < maxFrames; ++i) {
        RunFrames(1);
        if (Ended())
            return true;
    }
    return false;
}

void HeadlessGame::RunFrames(int64_t frames)
{
    for (int64_t i = 0; i < frames; ++i) {
        m_Clock.StepFrames(1);
        m_Loop.RunFrame();
        m_PeakTimers = std::max(m_PeakTimers, Logic::Time::TimeLogic::TimersInUse());
    }
}

void HeadlessGame::OnFrameInput()
{
    // The screens' answers, then the player.
    if (m_Answers) {
        m_Answers->AtInput(*this, m_Clock.Frame());
    } else {
        m_Map.AcknowledgeFlagRemovals();
        m_Windows.AnswerOpenWindows();
    }
    if (m_Phase == GamePhase::Result && !m_Windows.ResultOpen())
        m_Phase = GamePhase::Returning;
    // A game is chosen on a whole second, so every game's frames fall alike on the clock.
    if (m_Pending && m_Clock.Frame() % m_Clock.Fps() == 0)
        Choose();
    if (m_Phase == GamePhase::Playing && m_Player)
        m_Player->OnFrame(m_GameFrame);
    if (m_Phase == GamePhase::Playing)
        ++m_GameFrame;
}

void HeadlessGame::Choose()
{
    const Choice choice = *m_Pending;
    m_Pending.reset();
    m_Summary.reset();
    m_GameFrame = 0;
    m_PeakTimers = 0;
    m_Windows.ResetCounts();
    m_Map.ResetCounts();
    m_Phase = GamePhase::Entering;
    Logic::Game::GameLogic::SelectMode(choice.mode);
    Logic::SeedGameRandom(choice.seed);
    if (m_Player)
        m_Player->OnGameStart(choice.seed);
    Logic::Game::GameLogic::OnSelectCountryEvent(*choice.country);
}

void HeadlessGame::OnGameStart()
{
    m_Phase = GamePhase::Playing;
    m_GameFrame = 0;
}

void HeadlessGame::OnResultShown()
{
    m_Summary = CaptureGameSummary();
    m_Phase = GamePhase::Result;
}

void HeadlessGame::OnMapReset()
{
    if (m_Phase == GamePhase::Returning)
        m_Phase = GamePhase::Home;
}

} // namespace Kestrola::Vexo::AutoPlay

/*
 * Runs the whole game headless for a test: it fills a resource folder, builds the main loop and
 * the driver over it, and steps frames to the login window. Every wait here counts frames on the
 * manual clock, never real time, so a screen that fails to appear ends as a test failure instead
 * of a hang. The waits in StartGame and RunUntil also click popups away as they go.
 */
#include "Support/PlayScope.h"

#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Support/SourceTree.h"
#include "Support/WholeGame.h"
#include "UI/UIBigLoading.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Kestrola::Vexo::Testing {

PlayScope::PlayScope()
{
    m_Scope.WriteDefaultTables();
    for (const char* text : {"systemtips.txt", "setting.txt"})
        std::filesystem::copy_file(std::filesystem::path(DefaultResDir()) / "StaticData" / text,
                                   m_Scope.Folder().Path() + "StaticData/" + text,
                                   std::filesystem::copy_options::overwrite_existing);
    for (const char* package : {"package_common", "package_home", "package_game", "package_map"})
        m_Scope.WriteProjectPackage(package);
    m_Loop = std::make_unique<MainLoop>(m_Scope.Stage());
    m_Driver = std::make_unique<GameDriver>(*m_Loop, m_Scope.Screen().Clock());
    // One frame always runs before the loading screen is asked about; 600 frames is the limit.
    for (int i = 0; i < 600 && (i == 0 || UI::UIBigLoading::IsShowing()); ++i)
        m_Driver->RunFrames(1);
    EXPECT_TRUE(Has("login.LoginBtn")) << "the start ends with the login window";
}

PlayScope::~PlayScope()
{
    // A main land id other than 0 is taken as a game still running, which is torn down while the
    // loop still exists.
    if (Logic::Land::LandLogic::CurMainLandId() != 0)
        Logic::Game::GameLogic::OnDestroyGame();
    // The driver was built on the loop, so it goes first.
    m_Driver.reset();
    m_Loop->Quit();
    m_Loop.reset();
    ResetAfterWholeGames();
}

bool PlayScope::Click(const std::string& path)
{
    // A failed click is recorded but does not stop the test, so callers that depend on it should
    // look at the result.
    auto result = m_Driver->Click(path);
    EXPECT_TRUE(result.ok) << "click " << path << ": " << result.reason;
    return result.ok;
}

void PlayScope::StartGame(const std::string& mode, const std::string& country)
{
    Click("login.LoginBtn");
    Click("view_mode.modeList." + mode);
    Click("view_mode.OkBtn");
    Click("SelecMainRegimeWindow.regimeList." + country);
    Click("SelecMainRegimeWindow.startBtn");
    EXPECT_TRUE(RunUntil([this] { return Has("DialogueWindow"); }, 10)) << "the opening dialogue";
    // The dialogue may outlast the click that closes it, so frames run until it is gone, at most
    // 60 rounds.
    for (int frame = 0; frame < 60 && Has("DialogueWindow"); ++frame) {
        ClosePopups();
        m_Driver->RunFrames(1);
    }
    EXPECT_FALSE(Has("DialogueWindow")) << "closed by its button";
    EXPECT_TRUE(RunUntilShown("view_home.dock.BoatDetailPage.list.[0]")) << "the fleet strip slides back in";
    // Half a second more: the slide has ended.
    m_Driver->RunFrames(30);
}

bool PlayScope::RunUntilShown(const std::string& path)
{
    for (int frame = 0; frame < 600; ++frame) {
        if (Has(path) && Tree().CanClick(Tree().Find(path)).ok)
            return true;
        m_Driver->RunFrames(1);
    }
    return false;
}

void PlayScope::ClosePopups()
{
    // At most one button is clicked per call, the earliest in this list that can be; a second
    // popup waits for the next call.
    for (const char* close : {"FightTipWindow.closeBtn", "FightTipWindow.confirmBtn", "DialogueWindow.closeBtn",
                              "DialogueWindow.okBtn"})
        if (Has(close) && Tree().CanClick(Tree().Find(close)).ok) {
            m_Driver->Click(close);
            return;
        }
}

bool PlayScope::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // At 60 frames a second, a limit of 10 seconds gives 600 rounds.
    const int64_t frames = static_cast<int64_t>(maxSeconds * m_Driver->Fps());
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (condition())
            return true;
        ClosePopups();
        m_Driver->RunFrames(1);
    }
    // Checked once more, since the last frame may have met the condition; with a limit of zero
    // this is the only check.
    return condition();
}

} // namespace Kestrola::Vexo::Testing

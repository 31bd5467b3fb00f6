#pragma once
#include "GameDriver.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "MainLoop.h"
#include "Support/UIScope.h"
#include "Support/WholeGame.h"
#include "UI/UIBigLoading.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <memory>
#include <string>

namespace Kestrola::Vexo::Testing {

// The whole game as a player meets it, headless: the default world's tables and tips and
// the project's UI packages in a resource folder, the main loop on the manual clock, and
// the game's driver, which clicks through real hit-testing. Made at the home screen with
// the login window up; when it goes, a game still running is torn down and every
// process-wide state the game set is put back.
class PlayScope {
public:
    PlayScope();
    ~PlayScope();
    PlayScope(const PlayScope&) = delete;
    PlayScope& operator=(const PlayScope&) = delete;

    GameDriver& Driver() { return *m_Driver; }
    Toolkit::TestDriver& Tree() { return m_Scope.Driver(); }
    Toolkit::Stage& Stage() { return m_Scope.Stage(); }

    // Clicks the object at the path (the click acts in the next frame, which runs); a
    // failure is a test failure naming the path and the reason.
    bool Click(const std::string& path);
    std::string Text(const std::string& path) { return m_Driver->Text(path).value_or("<none>"); }
    bool Has(const std::string& path) { return m_Scope.Driver().Find(path) != nullptr; }

    // Login, the mode and the country by their objects' names, start, and the opening
    // dialogue closed: the calendar runs.
    void StartGame(const std::string& mode, const std::string& country);
    // Frames until the condition holds; the game's own popups (battle tips, dialogues)
    // are closed by their buttons on the way, as a player would. False after maxSeconds.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    // Frames until the object is on the stage and a player could touch it (at most ten
    // seconds of frames).
    bool RunUntilShown(const std::string& path);

private:
    void ClosePopups();

    UIScope m_Scope;
    std::unique_ptr<MainLoop> m_Loop;
    std::unique_ptr<GameDriver> m_Driver;
};


inline PlayScope::PlayScope()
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
    for (int i = 0; i < 600 && (i == 0 || UI::UIBigLoading::IsShowing()); ++i)
        m_Driver->RunFrames(1);
    EXPECT_TRUE(Has("login.LoginBtn")) << "the start ends with the login window";
}

inline PlayScope::~PlayScope()
{
    if (Logic::Land::LandLogic::CurMainLandId() != 0)
        Logic::Game::GameLogic::OnDestroyGame();
    m_Driver.reset();
    m_Loop->Quit();
    m_Loop.reset();
    ResetAfterWholeGames();
}

inline bool PlayScope::Click(const std::string& path)
{
    auto result = m_Driver->Click(path);
    EXPECT_TRUE(result.ok) << "click " << path << ": " << result.reason;
    return result.ok;
}

inline void PlayScope::StartGame(const std::string& mode, const std::string& country)
{
    Click("login.LoginBtn");
    Click("view_mode.modeList." + mode);
    Click("view_mode.OkBtn");
    Click("SelecMainRegimeWindow.regimeList." + country);
    Click("SelecMainRegimeWindow.startBtn");
    EXPECT_TRUE(RunUntil([this] { return Has("DialogueWindow"); }, 10)) << "the opening dialogue";
    for (int frame = 0; frame < 60 && Has("DialogueWindow"); ++frame) {
        ClosePopups();
        m_Driver->RunFrames(1);
    }
    EXPECT_FALSE(Has("DialogueWindow")) << "closed by its button";
    EXPECT_TRUE(RunUntilShown("view_home.dock.BoatDetailPage.list.[0]")) << "the fleet strip slides back in";
    // Half a second more: the slide has ended.
    m_Driver->RunFrames(30);
}

inline bool PlayScope::RunUntilShown(const std::string& path)
{
    for (int frame = 0; frame < 600; ++frame) {
        if (Has(path) && Tree().CanClick(Tree().Find(path)).ok)
            return true;
        m_Driver->RunFrames(1);
    }
    return false;
}

inline void PlayScope::ClosePopups()
{
    for (const char* close : {"FightTipWindow.confirmBtn", "DialogueWindow.okBtn"})
        if (Has(close) && Tree().CanClick(Tree().Find(close)).ok) {
            m_Driver->Click(close);
            return;
        }
}

inline bool PlayScope::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    const int64_t frames = static_cast<int64_t>(maxSeconds * m_Driver->Fps());
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (condition())
            return true;
        ClosePopups();
        m_Driver->RunFrames(1);
    }
    return condition();
}

} // namespace Kestrola::Vexo::Testing

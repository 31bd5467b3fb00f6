#pragma once
#include "GameDriver.h"
#include "Logic/Time/TimeLogic.h"
#include "MainLoop.h"
#include "Support/GameScreensState.h"
#include "Support/UIScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Testing {

// The whole game on a headless screen, played by clicks: the project's UI packages, the
// default world's tables and the game's tips in a resource folder, the one main loop and
// the driver that plays it frame by frame. Everything the game held is put back after.
class GameScreens {
public:
    GameScreens();
    ~GameScreens();
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

    // From the start-up to the first month of a game by clicks: the login, the home view's
    // first mode, the country at that place of the country window, the opening dialogue.
    void StartGame(int country = 3);
    // Clicks through real hit-testing and lets the next frame run; a failure names why.
    void Click(std::string_view path);
    bool CanClick(std::string_view path);
    std::string Text(std::string_view path) const;
    bool Showing(std::string_view window);
    // The page of a controller of the object at the path (a window's: its content pane's);
    // -2 when there is no such controller.
    int Page(std::string_view path, const char* controller);
    // A touch at that point of the screen, in the next frame (outside every window, say).
    void TouchAt(float x, float y) { driver->Tap({x, y}); }
    // A finger dragged across the screen over a few frames (the chart pans with it).
    void Drag(Toolkit::Vec2 from, Toolkit::Vec2 to) { driver->Drag(from, to, 8); }
    void Frames(int64_t frames) { driver->RunFrames(frames); }
    void Seconds(double seconds) { driver->RunSeconds(seconds); }
    // Game time goes on by that many seconds of the calendar, the player answering the
    // year's dialogues as they come; it stops early when another window pauses the game.
    void Play(double seconds);

    UIScope scope;
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<GameDriver> driver;
};


inline GameScreens::GameScreens()
{
    for (const char* name : {"package_common", "package_home", "package_game", "package_map"})
        scope.WriteProjectPackage(name);
    scope.WriteDefaultTables();
    scope.Folder().WriteFile("StaticData/systemtips.txt", GameTipsText());
    loop = std::make_unique<MainLoop>(scope.Stage());
    driver = std::make_unique<GameDriver>(*loop, scope.Screen().Clock());
}

inline GameScreens::~GameScreens()
{
    loop->Quit();
    driver.reset();
    loop.reset();
    ResetAfterGameScreens();
}

inline void GameScreens::StartGame(int country)
{
    for (int frame = 0; frame < 600 && !scope.Driver().CanClick(scope.Driver().Find("login.LoginBtn")); ++frame)
        driver->RunFrames(1);
    Click("login.LoginBtn");
    Click("view_mode.OkBtn");
    Click("SelecMainRegimeWindow.regimeList.regime" + std::to_string(country));
    Click("SelecMainRegimeWindow.startBtn");
    for (int frame = 0; frame < 600 && !Showing("DialogueWindow"); ++frame)
        driver->RunFrames(1);
    Click("DialogueWindow.okBtn");
}

inline void GameScreens::Play(double seconds)
{
    const auto* clock = Logic::Time::TimeLogic::Clock();
    ASSERT_NE(clock, nullptr);
    const int64_t end = clock->GetElapsedTime() + static_cast<int64_t>(seconds * 1e9);
    while (clock->GetElapsedTime() < end) {
        if (Showing("DialogueWindow"))
            Click("DialogueWindow.okBtn");
        else if (clock->IsPause())
            return; // another window holds the game: the caller answers it
        else
            driver->RunFrames(1);
    }
}

inline void GameScreens::Click(std::string_view path)
{
    auto result = driver->Click(path);
    ASSERT_TRUE(result) << path << ": " << result.reason;
}

inline bool GameScreens::CanClick(std::string_view path)
{
    return scope.Driver().CanClick(scope.Driver().Find(path)).ok;
}

inline std::string GameScreens::Text(std::string_view path) const
{
    return driver->Text(path).value_or("<none: " + std::string(path) + ">");
}

inline int GameScreens::Page(std::string_view path, const char* controller)
{
    auto found = scope.Driver().Find(path);
    auto component = std::dynamic_pointer_cast<Toolkit::Component>(found);
    if (auto window = std::dynamic_pointer_cast<Toolkit::Window>(found))
        component = window->ContentPane();
    auto ctrl = component ? component->GetController(controller) : nullptr;
    return ctrl ? ctrl->SelectedIndex() : -2;
}

inline bool GameScreens::Showing(std::string_view window)
{
    auto found = scope.Driver().Find(window);
    return found && found->IsVisibleInTree();
}


} // namespace Kestrola::Vexo::Testing

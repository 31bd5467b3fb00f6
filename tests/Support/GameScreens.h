#pragma once
#include "GameDriver.h"
#include "MainLoop.h"
#include "Support/UIScope.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Testing {

// The game's own tips text (data/text/systemtips.txt).
std::string GameTipsText();
// Its texts, for tests of a screen's text rules without a game.
void LoadGameTips();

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
    void TouchAt(float x, float y);
    void Frames(int64_t frames) { driver->RunFrames(frames); }
    void Seconds(double seconds) { driver->RunSeconds(seconds); }
    // Game time goes on by that many seconds of the calendar, the player answering the
    // year's dialogues as they come.
    void Play(double seconds);

    UIScope scope;
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<GameDriver> driver;
};

} // namespace Kestrola::Vexo::Testing

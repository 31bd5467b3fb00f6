#pragma once
#include "GameDriver.h"
#include "MainLoop.h"
#include "Support/UIScope.h"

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

} // namespace Kestrola::Vexo::Testing

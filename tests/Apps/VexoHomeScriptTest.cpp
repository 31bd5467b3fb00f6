/*
 * Plays driver scripts against the game's screens inside the test process and checks what they
 * click, read and shoot. The fixture first writes the UI packages and tables; each test then
 * builds a MainLoop on the fixture's stage and a GameDriver over it, and passes the driver to a
 * parsed script. Run returns the number of failed commands, while shots and texts come back
 * through callbacks.
 */
#include "DriverScript.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Support/SourceTree.h"
#include "Support/GameScreensState.h"
#include "Support/UIScope.h"
#include "UI/UIBigLoading.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

// The screenshot scripts played headless on the project's UI packages and the default
// tables, as the game runs them under a virtual display, minus the pixels.
class VexoHomeScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"package_common", "package_home", "package_game", "package_map"})
            scope.WriteProjectPackage(name);
        scope.WriteDefaultTables();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown ahead of the fixture's destructor, so scope is still alive
        // during the reset.
        Testing::ResetAfterGameScreens();
    }

    Testing::UIScope scope;
};

} // namespace

TEST_F(VexoHomeScriptTest, TheHomeScriptRunsCleanWithTheCoverAtItsFirstShot)
{
    auto script = DriverScript::Load(Testing::SourceTreePath("scripts/shots/home.txt"));
    ASSERT_TRUE(script);
    EXPECT_EQ(script->SkippedLines(), 0u);
    MainLoop loop(scope.Stage());
    GameDriver driver(loop, scope.Screen().Clock());
    std::vector<std::string> shots;
    // IsShowing is asked at the moment of the shot, since the cover may be gone by the end of the
    // run.
    int failed = script->Run(driver, [&](const std::string& name) {
        shots.push_back(name + (UI::UIBigLoading::IsShowing() ? " under the cover" : ""));
        return true;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(shots, std::vector<std::string>{"loading under the cover"});
    EXPECT_TRUE(driver.Driver().CanClick(driver.Driver().Find("view_mode.OkBtn")));
}

TEST_F(VexoHomeScriptTest, AClickOnSomethingCoveredFailsWithWhatCoversIt)
{
    MainLoop loop(scope.Stage());
    GameDriver driver(loop, scope.Screen().Clock());
    std::vector<std::string> told;
    auto script = DriverScript::Parse("wait 120\nclick view_mode.OkBtn\nexpect view_mode.title 别处\ntext view_mode.title\n", "covered");
    Engine::LogCapture log;
    int failed = script.Run(driver, {}, [&](const std::string& line) { told.push_back(line); });
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Driver script covered:2: click failed: covered by login.dim: view_mode.OkBtn"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Driver script covered:3: view_mode.title reads \"远洋商路\", not \"别处\""));
    EXPECT_EQ(told, std::vector<std::string>{"view_mode.title: 远洋商路"});
}

// Raw taps and drags at window pixels go through the real hit-testing: a tap off the window
// or a drag that leaves the login button does nothing; a drag ending on it, or a tap on
// it, logs in.
class VexoTouchScriptTest : public VexoHomeScriptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VexoTouchScriptTest, TapsAndDragsAtWindowPixelsActOnWhatIsThere)
{
    const bool tap = GetParam();
    MainLoop loop(scope.Stage());
    GameDriver driver(loop, scope.Screen().Clock());
    driver.RunFrames(120);
    auto button = driver.Driver().Find("login.LoginBtn");
    ASSERT_TRUE(button);
    // The button's centre, taken from its own space to the stage and from there to window pixels,
    // the unit of tap and drag.
    const Toolkit::Vec2 b = scope.Stage().StageToScreen(button->LocalToGlobal(button->Size() * 0.5f));
    // Either a removed or a hidden login screen counts as logged in.
    auto loggedIn = [&] { return !driver.Driver().Find("login") || !driver.Driver().Find("login")->IsVisibleInTree(); };
    const std::string misses = fmt::format("tap -500 -500\nwait 10\ndrag {} {} 5 5\nwait 10\n", b.x, b.y);
    // A raw tap that hits nothing is no failed command, so the count stays 0.
    EXPECT_EQ(DriverScript::Parse(misses, "misses").Run(driver), 0);
    EXPECT_FALSE(loggedIn());
    // The drag variant first drags from 5, 5 onto the button, then from its centre 2 pixels right
    // and 1 down; the login is checked after both.
    const std::string hit = tap ? fmt::format("tap {} {}\nwait 30\n", b.x, b.y)
                                : fmt::format("drag 5 5 {} {}\nwait 10\ndrag {} {} {} {}\nwait 30\n", b.x, b.y, b.x,
                                              b.y, b.x + 2, b.y + 1);
    EXPECT_EQ(DriverScript::Parse(hit, "hit").Run(driver), 0);
    EXPECT_TRUE(loggedIn()) << "a drag that starts elsewhere is no click, one within the button is";
}

INSTANTIATE_TEST_SUITE_P(TapOrDrag, VexoTouchScriptTest, ::testing::Bool());

/*
 * Runs the main loop's start on real UI packages and follows it frame by frame. The cover shows as
 * soon as the loop is made, home and login come up beneath it, and the frame that writes the
 * channel line to the log also takes the cover away. Other tests hand focus events to the loop and
 * watch the pause depth of the calendar, which exists only from the first frame on. GameDriver
 * runs the loop together with the screen's clock; calling RunFrame directly lets a test put its
 * own events into a frame.
 */
#include "Engine/Log.h"
#include "GameDriver.h"
#include "Logic/Time/TimeLogic.h"
#include "MainLoop.h"
#include "Support/GameScreensState.h"
#include "Support/UIScope.h"
#include "UI/UIBigLoading.h"
#include "UI/UIFlag.h"
#include "UI/UIMgr.h"
#include "UI/ViewBase.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Time::TimeLogic;

namespace {

// The start sequence on the project's UI packages and the default tables; tips from a
// small file.
class StartSequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything is written before a test makes its MainLoop, since the start reads these
        // files; without the home package it would end in the failure message instead.
        for (const char* name : {"package_common", "package_home", "package_game", "package_map"})
            scope.WriteProjectPackage(name);
        scope.WriteDefaultTables();
        scope.Folder().WriteFile("StaticData/systemtips.txt", "Coin_Less=金币不足\n");
    }
    void TearDown() override
    {
        Testing::ResetAfterGameScreens();
    }

    // Counts error lines that begin with the channel prefix, whatever channel follows; each match
    // adds the comparison's true as 1.
    static size_t ChannelLines(const LogCapture& log)
    {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.level == LogLevel::Error && line.text.starts_with("渠道：");
        return n;
    }
    bool LoginShowing() { return scope.Driver().Find("login") != nullptr; }
    // The view may not be registered yet, may have no root, or may stand under something hidden,
    // so all three are asked in that order.
    bool HomeShowing()
    {
        auto* view = UI::UIMgr::GetView(UI::UIFlag::VIEW_HOME);
        return view && view->RootComponent() && view->RootComponent()->IsVisibleInTree();
    }

    Testing::UIScope scope;
};

} // namespace

TEST_F(StartSequenceTest, TheFirstFrameMakesTheCalendarAndAnEarlierFocusChangeLeavesNoPause)
{
    if (TimeLogic::Exists())
        GTEST_SKIP() << "an earlier test in this process made the calendar (ctest runs each test alone)";
    MainLoop loop(scope.Stage());
    EXPECT_FALSE(TimeLogic::Exists()) << "creation and start make no calendar";
    Engine::InputEvent lost = Engine::FocusEvent{false};
    scope.Screen().Clock().StepFrames(1);
    // The loss is part of the very first frame, and the loop handles it before it makes the
    // calendar, so no pause is left waiting for a gain.
    loop.RunFrame({&lost, 1});
    ASSERT_TRUE(TimeLogic::Exists());
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0) << "the focus change came before the calendar";
    TimeLogic::OnStart();
    GameDriver driver(loop, scope.Screen().Clock());
    driver.RunSeconds(2);
    // A pause left over from the lost focus would have held the calendar at its starting date
    // through these two seconds.
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1500, 3, 1));
}

TEST_F(StartSequenceTest, FocusChangesPauseAndResumeTheCalendarOnceItExists)
{
    MainLoop loop(scope.Stage());
    GameDriver driver(loop, scope.Screen().Clock());
    // One frame makes the calendar; a focus change before that would have nothing to pause.
    driver.RunFrames(1);
    TimeLogic::OnStart();
    Engine::InputEvent lost = Engine::FocusEvent{false}, gained = Engine::FocusEvent{true};
    loop.RunFrame({&lost, 1});
    EXPECT_TRUE(TimeLogic::Clock()->IsPause());
    loop.RunFrame({&gained, 1});
    loop.RunFrame({&gained, 1}); // a second gain without a loss changes nothing
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
}

TEST_F(StartSequenceTest, TheCoverHidesRightAfterTheChannelLineWhichFollowsTheHomeScreen)
{
    // Captures from before the loop exists, so that no line of the start is missed.
    LogCapture log;
    MainLoop loop(scope.Stage());
    GameDriver driver(loop, scope.Screen().Clock());
    EXPECT_TRUE(UI::UIBigLoading::IsShowing()) << "the start task's first step shows the cover";
    EXPECT_EQ(scope.Driver().CanClick(scope.Driver().Find("bigLoading")).ok, true);

    int frames = 0;
    bool homeBeforeLine = false, loginBeforeLine = false;
    // The limit ends the test if the cover never goes. Home and login are sampled before each
    // frame runs, so after the loop the flags tell how things stood one frame before the cover
    // went.
    while (UI::UIBigLoading::IsShowing() && frames < 600) {
        homeBeforeLine = HomeShowing();
        loginBeforeLine = LoginShowing();
        EXPECT_EQ(ChannelLines(log), 0u) << "frame " << frames;
        driver.RunFrames(1);
        ++frames;
        if (UI::UIBigLoading::IsShowing()) {
            EXPECT_EQ(scope.Stage().Root().Children().back()->Name(), "bigLoading") << "above what came since";
        }
    }
    ASSERT_FALSE(UI::UIBigLoading::IsShowing());
    // The loop saw no such line before any of its frames, so this one was written in the very
    // frame that hid the cover.
    EXPECT_EQ(ChannelLines(log), 1u);
    EXPECT_TRUE(homeBeforeLine && loginBeforeLine) << "home and login were up in the frame before";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "渠道：Taptap"));
    driver.RunSeconds(1);
    EXPECT_EQ(ChannelLines(log), 1u) << "once per start";
    // From here the login window is what a player can touch.
    EXPECT_TRUE(driver.Click("login.LoginBtn"));
    EXPECT_TRUE(scope.Driver().CanClick(scope.Driver().Find("view_mode.OkBtn")));
}

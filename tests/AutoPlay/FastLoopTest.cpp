/*
 * Drives the main loop without a stage and checks what one frame does and in what order. The input
 * hook, a calendar timer and the task recorder each append a word to the shared g_FrameSteps list,
 * and the tests compare that list with the expected order. The fixture first runs the start
 * sequence to its end, so that each measured frame holds only the steps the test put there.
 */
#include "AutoPlay/HeadlessViews.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"
#include "MainLoop.h"
#include "Support/ClockScope.h"
#include "Support/FrameSteps.h"
#include "Support/RecordingWindows.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "UI/UIPkgNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::GameView;
using Logic::Time::TimeLogic;
using Testing::RecordTaskSteps;
using Testing::g_FrameSteps;

namespace {

// The main loop the fast way: no stage, the stand-ins installed behind the seams first, the
// world the caller's (none here: the start shows home over no lands).
class FastLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Toolkit::Stage::Current(), nullptr);
        // Start tasks need frames to finish; ten is the cap, so a start that hangs fails the
        // assertion below instead of looping forever.
        for (int i = 0; i < 10 && loop.TaskCount() > 0; ++i) {
            clock.StepFrames(1);
            loop.RunFrame();
        }
        ASSERT_EQ(loop.TaskCount(), 0u) << "the start sequence did not end";
        TimeLogic::OnStart();
        // The recorder starts only after the task count has reached zero, because as a task of its
        // own it would keep the wait above from ending.
        Common::MainTaskRunner::Instance()->Start(RecordTaskSteps());
    }
    void TearDown() override { Testing::ResetCalendar(); }

    // One frame with a calendar timer due in it.
    std::vector<std::string> Frame()
    {
        timer = TimeLogic::GetCustomTimer();
        timer.Start([] { g_FrameSteps.push_back("logic"); }, 0);
        // Input also records during the frames SetUp ran and in earlier calls, so the list is
        // emptied just before the frame being measured.
        g_FrameSteps.clear();
        clock.StepFrames(1);
        loop.RunFrame();
        TimeLogic::Respwan(timer);
        return g_FrameSteps;
    }

    // Members are built in this order: the clock, the windows, the views and the throwing flag
    // must exist before the loop, which uses them.
    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
    AutoPlay::HeadlessViews views;
    bool throwing = false;
    // The hook notes "input" before it throws, so a failing frame still lists all three steps.
    MainLoop loop{MainLoop::Setup{nullptr, {}, false, [this] {
                                      g_FrameSteps.push_back("input");
                                      if (throwing)
                                          throw std::runtime_error("boom");
                                  },
                                  {},
                                  {}}};
    Logic::Time::TimerHandle timer;
};

} // namespace

TEST_F(FastLoopTest, TheStartShowsHomeThroughTheInstalledSeamsAndMakesNoScreen)
{
    EXPECT_TRUE(views.IsShown(GameView::Home));
    EXPECT_EQ(windows.loginShown, 1);
    EXPECT_EQ(&Logic::UIWindows(), &windows) << "the UI's windows were not installed";
    EXPECT_EQ(Toolkit::Packages::Get(UI::UIPkgNames::PKG_COMMON), nullptr) << "no UI package was loaded";
    EXPECT_EQ(Toolkit::Stage::Current(), nullptr);
}

TEST_F(FastLoopTest, AFrameRunsInputLogicAndTasksInTheOrderOfTheScreens)
{
    const int64_t before = loop.FrameCount();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "tasks"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "tasks"}));
    EXPECT_EQ(loop.FrameCount(), before + 2);
}

TEST_F(FastLoopTest, InputThatThrowsIsLoggedAndTheFrameGoesOn)
{
    throwing = true;
    Engine::LogCapture log;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "tasks"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Frame step input failed: boom"));
}

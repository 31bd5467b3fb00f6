/*
 * Checks how the headless windows and views answer the game logic without a real UI. Dialogue,
 * battle tips and result windows pause the calendar and stay open until AnswerOpenWindows is
 * called, while Shown() keeps count of what was displayed. The fixture gives each test a fresh
 * calendar, and Depth reads how many pauses are held at that moment. Battle tips made by Tips log
 * the depth their close event sees, which shows whether the calendar resumed before the callback
 * ran. Views are tested apart, without the calendar.
 */
#include "AutoPlay/HeadlessMap.h"
#include "AutoPlay/HeadlessViews.h"
#include "AutoPlay/HeadlessWindows.h"
#include "Logic/Fight/FightTips.h"
#include "Logic/IUIViews.h"
#include "Logic/IUIWindows.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using AutoPlay::HeadlessWindows;
using Logic::Fight::FightTips;
using Logic::Fight::FightTipsType;
using Logic::Time::TimeLogic;

namespace {

class WholeGameWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset here and again in TearDown, so pauses left by one test cannot shift the depths
        // another expects.
        Testing::ResetCalendar();
        TimeLogic::OnStart();
    }
    void TearDown() override { Testing::ResetCalendar(); }

    static int32_t Depth() { return TimeLogic::Clock()->PauseDepth(); }

    // Declared before windows, so it is constructed first and destroyed last; both exist before
    // SetUp and outlast TearDown.
    Testing::ClockScope clock{60};
    HeadlessWindows windows;
};

std::shared_ptr<FightTips> Tips(FightTipsType type, std::vector<std::string>& log, const std::string& name)
{
    auto tips = std::make_shared<FightTips>();
    tips->SetCurTipsType(type);
    // The log is held by reference and must outlive the tips; the name is copied because the event
    // runs after this function has returned.
    tips->SetCloseEvent([&log, name] { log.push_back(name + " closed at depth " + std::to_string(TimeLogic::Clock()->PauseDepth())); });
    return tips;
}

} // namespace

TEST_F(WholeGameWindowsTest, InstallsItselfForTheLogicWhileItLives)
{
    EXPECT_EQ(&Logic::UIWindows(), &windows);
    const void* gone = nullptr;
    {
        AutoPlay::HeadlessViews views;
        EXPECT_EQ(&Logic::UIViews(), &views);
        // Kept as a bare address for comparison, since the object no longer exists when it is
        // used.
        gone = &views;
    }
    EXPECT_NE(static_cast<const void*>(&Logic::UIViews()), gone);
}

TEST_F(WholeGameWindowsTest, DialoguePausesTheCalendarUntilAnswered)
{
    windows.ShowDialogueWindow("one");
    windows.ShowDialogueWindow("two"); // the same window with new text
    // The second call counts as another dialogue but adds no pause, so one answer brings the depth
    // from 1 back to 0.
    EXPECT_EQ(Depth(), 1);
    EXPECT_TRUE(windows.AnyOpen());
    windows.AnswerOpenWindows();
    EXPECT_EQ(Depth(), 0);
    EXPECT_FALSE(windows.AnyOpen());
    EXPECT_EQ(windows.Shown().dialogues, 2);
}

TEST_F(WholeGameWindowsTest, BattleTipsResumeTheCalendarThenAcknowledge)
{
    std::vector<std::string> log;
    windows.ShowFightTipsWindow(Tips(FightTipsType::AutoTips, log, "opening"));
    EXPECT_EQ(Depth(), 1);
    windows.AnswerOpenWindows();
    // Depth 0 in the log shows that the pause is released before the close event runs.
    EXPECT_EQ(log, std::vector<std::string>{"opening closed at depth 0"});
    EXPECT_FALSE(windows.AnyOpen());
}

TEST_F(WholeGameWindowsTest, BattleTipsShownAgainReplaceTheOpenRecord)
{
    std::vector<std::string> log;
    windows.ShowFightTipsWindow(Tips(FightTipsType::Suc, log, "won"));
    windows.ShowFightTipsWindow(Tips(FightTipsType::Fail, log, "lost"));
    EXPECT_EQ(Depth(), 1);
    windows.AnswerOpenWindows();
    // The close event of the replaced tips does not run, though their win still counts below.
    EXPECT_EQ(log, std::vector<std::string>{"lost closed at depth 0"});
    EXPECT_EQ(windows.Shown().fightTips, 2);
    EXPECT_EQ(windows.Shown().fightWins, 1);
    EXPECT_EQ(windows.Shown().fightLosses, 1);
}

TEST_F(WholeGameWindowsTest, TipsShownWhileAnsweringWaitForTheNextAnswer)
{
    std::vector<std::string> log;
    auto first = std::make_shared<FightTips>();
    // Runs inside AnswerOpenWindows, so the new tips open while the first are being answered and
    // hold their own pause until the second call.
    first->SetCloseEvent([&] { windows.ShowFightTipsWindow(Tips(FightTipsType::Fail, log, "result")); });
    windows.ShowFightTipsWindow(first);
    windows.AnswerOpenWindows();
    EXPECT_TRUE(windows.AnyOpen());
    EXPECT_EQ(Depth(), 1);
    EXPECT_TRUE(log.empty());
    windows.AnswerOpenWindows();
    EXPECT_EQ(log, std::vector<std::string>{"result closed at depth 0"});
}

TEST_F(WholeGameWindowsTest, ResultRunsItsCompletionBeforeItHides)
{
    // Starts at -1, which is no real depth, so the 1 expected below proves that the completion
    // ran, and ran while the pause was still held.
    int32_t depthInCompletion = -1;
    int shownHook = 0;
    windows.SetResultShown([&] { ++shownHook; });
    windows.ShowResultWindow([&] { depthInCompletion = Depth(); });
    EXPECT_EQ(shownHook, 1);
    EXPECT_TRUE(windows.ResultOpen());
    EXPECT_EQ(Depth(), 1);
    windows.AnswerOpenWindows();
    EXPECT_EQ(depthInCompletion, 1);
    EXPECT_EQ(Depth(), 0);
    EXPECT_FALSE(windows.ResultOpen());
}

TEST_F(WholeGameWindowsTest, FadeTipsVanishAtOnceAndLoginDoesNothing)
{
    int over = 0;
    windows.ShowFadeTips("Coin_Less", [&] { ++over; });
    windows.ShowLoginWindow();
    // The completion has run without a call to AnswerOpenWindows.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(Depth(), 0);
    EXPECT_FALSE(windows.AnyOpen());
    EXPECT_EQ(windows.Shown().fadeTips, 1);
    EXPECT_EQ(windows.Shown().logins, 1);
}

TEST(WholeGameViewsTest, ShowsAViewInTheFirstStepOfItsTask)
{
    AutoPlay::HeadlessViews views;
    auto task = views.ShowViewSync(Logic::GameView::Gaming);
    EXPECT_FALSE(views.IsShown(Logic::GameView::Gaming));
    // Creating the task shows nothing; the first Step makes the view visible, and it returns
    // false.
    EXPECT_FALSE(task.Step());
    EXPECT_TRUE(views.IsShown(Logic::GameView::Gaming));
    views.HideView(Logic::GameView::Gaming);
    EXPECT_FALSE(views.IsShown(Logic::GameView::Gaming));
    views.ShowLoading();
    EXPECT_TRUE(views.IsLoading());
    views.SetModalLayerColor(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(views.ModalColor(), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
}

/*
 * Checks the queue that shows fight tips one window at a time: Show opens a record at once when
 * nothing is showing and otherwise lets it wait, and closing the window runs the close step and
 * brings up the next. RecordingWindows notes the kinds shown and lets a test close the open
 * window. The queue is reached through static calls and outlives a single test, so the fixture
 * clears it.
 */
#include "Logic/Fight/FightTipsQueue.h"
#include "Support/RecordingWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Fight::FightTips;
using Logic::Fight::FightTipsQueue;
using Logic::Fight::FightTipsType;

namespace {

struct FightTipsQueueTest : ::testing::Test {
    // Clears the queue while the members still exist: the close steps capture this, and one left
    // in the queue would point to a destroyed fixture.
    ~FightTipsQueueTest() override
    {
        FightTipsQueue::Clear();
        Testing::ResetCalendar();
    }
    // A battle's record asking for the window with its current kind and close step.
    void Ask(FightTipsType type, std::string step)
    {
        tips->SetCurTipsType(type);
        // Overwrites the step on the one shared record, so a second Ask replaces what the first
        // set. The tests pass only if Show keeps the kind and step of each request apart from the
        // record.
        tips->SetCloseEvent([this, step] { steps.push_back(step); });
        FightTipsQueue::Show(tips);
    }
    Testing::RecordingWindows windows;
    std::shared_ptr<FightTips> tips = std::make_shared<FightTips>();
    std::vector<std::string> steps;
};

} // namespace

TEST_F(FightTipsQueueTest, OneRecordAskedForTwiceIsShownTwiceEachWithItsOwnStep)
{
    Ask(FightTipsType::AutoTips, "opening");
    Ask(FightTipsType::Suc, "result");
    EXPECT_EQ(windows.fightTipsTypes, std::vector{FightTipsType::AutoTips}) << "one window at a time";
    ASSERT_EQ(FightTipsQueue::Waiting().size(), 1u);

    ASSERT_TRUE(windows.CloseFightTips());
    EXPECT_EQ(steps, std::vector<std::string>{"opening"});
    EXPECT_EQ(windows.fightTipsTypes, (std::vector{FightTipsType::AutoTips, FightTipsType::Suc}));
    ASSERT_TRUE(windows.CloseFightTips());
    EXPECT_EQ(steps, (std::vector<std::string>{"opening", "result"}));
    EXPECT_EQ(FightTipsQueue::Showing(), nullptr);
    EXPECT_FALSE(windows.CloseFightTips());
}

TEST_F(FightTipsQueueTest, TipsAskedForByAClosingStepWaitBehindThoseAlreadyWaiting)
{
    tips->SetCloseEvent([this] {
        steps.push_back("first");
        auto later = std::make_shared<FightTips>();
        later->SetCurTipsType(FightTipsType::Fail);
        // Called while the first window is still closing. Opening at once would give the order
        // Fail, Tips; joining the end of the queue gives Tips, Fail.
        FightTipsQueue::Show(later);
    });
    FightTipsQueue::Show(tips);
    auto waiting = std::make_shared<FightTips>();
    waiting->SetCurTipsType(FightTipsType::Tips);
    FightTipsQueue::Show(waiting);

    ASSERT_TRUE(windows.CloseFightTips());
    EXPECT_EQ(windows.fightTipsTypes.back(), FightTipsType::Tips);
    ASSERT_TRUE(windows.CloseFightTips());
    EXPECT_EQ(windows.fightTipsTypes.back(), FightTipsType::Fail);
}

TEST_F(FightTipsQueueTest, AWindowClosedTwiceRunsItsStepOnce)
{
    Ask(FightTipsType::Tips, "opening");
    auto shown = windows.OpenFightTips();
    ASSERT_TRUE(windows.CloseFightTips());
    // Runs the closed record's event once more, as a second click would; steps has to stay at one
    // entry.
    auto close = shown->CloseEvent();
    close();
    EXPECT_EQ(steps, std::vector<std::string>{"opening"});
}

TEST_F(FightTipsQueueTest, AfterTheGameEndsALateCloseDoesNothingAndNothingWaits)
{
    Ask(FightTipsType::Tips, "opening");
    Ask(FightTipsType::Suc, "result");
    auto shown = windows.OpenFightTips();
    FightTipsQueue::Clear();
    EXPECT_TRUE(FightTipsQueue::Waiting().empty());
    // Clear leaves the window itself open, so this close succeeds, yet neither the old step runs
    // nor does the waiting result appear.
    ASSERT_TRUE(windows.CloseFightTips());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(windows.fightTipsTypes.size(), 1u);

    Ask(FightTipsType::AutoTips, "next game");
    EXPECT_EQ(windows.fightTipsTypes.size(), 2u) << "a new game's tips show at once";
}

// Leaves out the fixture, so no RecordingWindows exists to take the tips. Each Show runs the close
// step before returning, which makes two calls count 2, and a battle is not held up by a window
// that nobody can close.
TEST(FightTipsQueueNoWindows, WithoutWindowsTheTipsCloseAtOnce)
{
    auto tips = std::make_shared<FightTips>();
    int closed = 0;
    tips->SetCloseEvent([&closed] { ++closed; });
    FightTipsQueue::Show(tips);
    FightTipsQueue::Show(tips);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(FightTipsQueue::Showing(), nullptr);
}

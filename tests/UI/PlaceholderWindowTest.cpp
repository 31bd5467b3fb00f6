/*
 * Shows the dialogue and battle tip windows through Logic::UIWindows(), the way game logic asks
 * for them, and closes them by clicking. Windows are looked up by name in the UI driver, and the
 * calendar is checked to be running again once they are closed. The fixture adds the package
 * before it prepares the windows and starts the calendar, so a test can open a window at once.
 */
#include "Logic/Fight/FightTips.h"
#include "Logic/IUIWindows.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/UIScope.h"
#include "Toolkit/Packages.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;

namespace {

// The stand-ins for the game windows the logic asks for, over the project's game package.
class PlaceholderWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here is fatal, so the test body is skipped instead of running without its
        // package.
        ASSERT_TRUE(Testing::AddProjectPackage("package_game"));
        UI::UIWindows::Prepare();
        TimeLogic::OnStart();
    }
    bool Open(const char* name) { return scope.Driver().Find(name) != nullptr; }

    Testing::UIScope scope;
};

} // namespace

TEST_F(PlaceholderWindowTest, TheDialogueShowsItsTextAndPausesTheCalendarUntilClosed)
{
    Logic::UIWindows().ShowDialogueWindow("一五零零年，船队出港。");
    EXPECT_EQ(scope.Driver().Text("DialogueWindow.content"), "一五零零年，船队出港。");
    EXPECT_TRUE(TimeLogic::Clock()->IsPause());
    ASSERT_TRUE(scope.Driver().Click("DialogueWindow.closeBtn"));
    EXPECT_FALSE(Open("DialogueWindow"));
    EXPECT_FALSE(TimeLogic::Clock()->IsPause());
}

TEST_F(PlaceholderWindowTest, ABattleTipsCloseCallbackRunsOnceTheWindowHasGoneAndMayShowTheNext)
{
    std::vector<std::string> seen;
    auto second = std::make_shared<Logic::Fight::FightTips>();
    // Each callback records whether the window can still be found while it runs, so a callback
    // fired too early shows up in the strings compared below.
    second->SetCloseEvent([&] { seen.push_back(Open("FightTipWindow") ? "second, still open" : "second"); });
    auto first = std::make_shared<Logic::Fight::FightTips>();
    first->SetCloseEvent([&] {
        seen.push_back(Open("FightTipWindow") ? "first, still open" : "first");
        Logic::UIWindows().ShowFightTipsWindow(second);
    });
    Logic::UIWindows().ShowFightTipsWindow(first);
    ASSERT_TRUE(scope.Driver().Click("FightTipWindow.closeBtn"));
    // The second tip is already showing, but its own callback waits for its own close.
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_TRUE(Open("FightTipWindow")) << "the next battle's tip";
    ASSERT_TRUE(scope.Driver().Click("FightTipWindow.closeBtn"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    // Two tips were shown and two closed, so the pauses must balance to 0.
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
}

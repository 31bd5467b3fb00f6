/*
 * Runs the home and game flow from end to end: home screen, entering a game, the result window and
 * the return home. Tests run the flow's tasks, or step them by hand to look at a state halfway,
 * then check the views, the loading cover, the modal colour and the game clock. The fixture
 * listens to three messages and notes with each whether the login window was up. That makes the
 * order of the messages and windows visible afterwards.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Home/HomeLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ProjectPackages.h"
#include "Support/UIScope.h"
#include "UI/GameViews.h"
#include "UI/UIBigLoading.h"
#include "UI/UIMgr.h"
#include "UI/UIWindows.h"
#include "UI/ViewBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Time::TimeLogic;
using Toolkit::Color;

namespace {

// The home and game flow over the project's UI packages, with the loading cover of the
// scene and the windows and views installed as at start-up.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"package_common", "package_home", "package_game"})
            scope.WriteProjectPackage(name);
        // As the start sequence registers it before any view.
        ASSERT_TRUE(Testing::AddProjectPackage("package_common"));
        UI::UIMgr::Prepare();
        for (const char* name : {MessengerEventDef::LAND_MAP_START, MessengerEventDef::GAME_START, MessengerEventDef::MAP_RESET})
            Common::Messenger<>::AddListener(name, Recorder(name));
    }
    void TearDown() override
    {
        // The messenger is shared beyond this test and the callbacks hold the fixture's address,
        // so they have to be removed before it is destroyed.
        for (const char* name : {MessengerEventDef::LAND_MAP_START, MessengerEventDef::GAME_START, MessengerEventDef::MAP_RESET})
            Common::Messenger<>::RemoveListener(name, Recorder(name));
    }
    // Makes a new callback at each call. Lambdas cannot be compared, so the name serves as the
    // token by which TearDown's callback matches the one added in SetUp.
    Common::Callback<> Recorder(const char* name)
    {
        return Common::Callback<>::WithToken(name, [this, name] {
            // The login window is looked up when the message arrives, not when the test reads the
            // list.
            events.push_back(std::string(name) + (scope.Driver().Find("login") ? " (login up)" : ""));
        });
    }
    static bool Shown(UI::ViewBase& view)
    {
        // A view may have no root component yet, which counts as not shown.
        return view.RootComponent() && view.RootComponent()->IsVisibleInTree();
    }
    Color Modal() { return scope.Stage().ModalLayerColor(); }

    Testing::UIScope scope;
    UI::UIBigLoading cover;
    std::vector<std::string> events;
    UI::GameViews& views = UI::GameViews::Instance();
};

} // namespace

TEST_F(GameFlowTest, HomeShowsTheViewThenTheMapThenTheLogin)
{
    EXPECT_EQ(Modal(), (Color{0.03529412f, 0.047058824f, 0.05490196f, 0.72f})) << "the game's colour from the start";
    ASSERT_GT(scope.RunToEnd(Logic::Home::HomeLogic::ShowHomeSync()), 0);
    EXPECT_TRUE(Shown(views.ModeView()));
    EXPECT_EQ(Modal(), (Color{0, 0, 0, 0})) << "windows over the home screen do not darken it";
    // The entry lacks the "(login up)" note, which proves that the login window was not there when
    // the map started.
    EXPECT_EQ(events, std::vector<std::string>{"LAND_MAP_START"}) << "the map starts before the login window";
    EXPECT_TRUE(scope.Driver().CanClick(scope.Driver().Find("login.LoginBtn")));
    EXPECT_FALSE(scope.Driver().CanClick(scope.Driver().Find("view_mode.OkBtn"))) << "the login covers it";
}

TEST_F(GameFlowTest, EnteringAGameSwapsTheViewsBehindTheCoverAndStartsTheCalendar)
{
    scope.RunToEnd(Logic::Home::HomeLogic::ShowHomeSync());
    Engine::Task enter = Logic::Game::GameLogic::SwitchEnterGameSync();
    // One step by hand stops the switch halfway: true means there is more to do, and the cover
    // must be up with the home view already gone. The rest of the same task is then run to its
    // end.
    ASSERT_TRUE(enter.Step());
    EXPECT_TRUE(UI::UIBigLoading::IsShowing());
    EXPECT_FALSE(Shown(views.ModeView()));
    ASSERT_GT(scope.RunToEnd(std::move(enter)), 0);
    EXPECT_FALSE(UI::UIBigLoading::IsShowing());
    EXPECT_TRUE(Shown(views.MainUIView()));
    EXPECT_EQ(Modal(), (Color{0.03529412f, 0.047058824f, 0.05490196f, 0.72f}));
    // Nobody has logged in, so the login window opened by the home screen is still up when the
    // game starts.
    EXPECT_EQ(events.back(), "GAME_START (login up)");
    EXPECT_TRUE(TimeLogic::Clock()->IsStart());
}

// The result window's confirm runs the return home first: the game is torn down while
// the window is still open, and its hiding then resumes the clock the teardown left paused.
TEST_F(GameFlowTest, ConfirmingTheResultTearsTheGameDownBeforeTheWindowHidesThenReturnsHome)
{
    scope.RunToEnd(Logic::Home::HomeLogic::ShowHomeSync());
    scope.RunToEnd(Logic::Game::GameLogic::SwitchEnterGameSync());
    scope.StepFrames(90);
    UI::UIWindows::ShowResultWindow(&Logic::Home::HomeLogic::GameEndEvent);
    // The open result window holds one pause on the clock, which its hiding has to give back.
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 1);

    auto click = scope.Driver().Click("ResultWindow.OkBtn");
    ASSERT_TRUE(click) << click.reason;
    EXPECT_TRUE(UI::UIBigLoading::IsShowing()) << "the return's first step ran at once";
    EXPECT_FALSE(Shown(views.MainUIView()));
    EXPECT_FALSE(scope.Driver().Find("ResultWindow"));
    // The clock is checked with no frame stepped since the click: the pause is given back, yet the
    // clock is stopped and its date is at the start again, so the resume did not set it going.
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
    EXPECT_FALSE(TimeLogic::Clock()->IsStart());
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1500, 1, 1));
    EXPECT_EQ(Modal(), (Color{0, 0, 0, 0}));

    // The remaining steps of the return need frames to run in; the click itself ran just the
    // first.
    scope.StepFrames(30);
    EXPECT_FALSE(UI::UIBigLoading::IsShowing());
    EXPECT_TRUE(Shown(views.ModeView()));
    ASSERT_GE(events.size(), 2u);
    // The login window was opened by the first visit home and is still up, so this time the map
    // start carries the note. The reset follows the map start.
    EXPECT_EQ(events[events.size() - 2], "LAND_MAP_START (login up)");
    EXPECT_EQ(events.back(), "MAP_RESET (login up)");
}

/*
 * Covers what a game window does to the rest of the game as it opens and closes. Each open window
 * adds one pause to the game clock and one to the count of shown windows. When that count leaves
 * zero the boat-list message is sent with true, and when it returns to zero, with false; a window
 * that bars operation also sends the map toggle, false on show and true on hide. The tests drive
 * small windows built from an inline package and compare the recorded broadcasts in order.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/UIScope.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Transition.h"
#include "UI/UIWindows.h"
#include "UI/WindowEx.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Time::TimeLogic;
using UI::UIWindows;
using UI::WindowData;

namespace {

// Panel has both parts a window may find in its pane: a close button flush with the right edge
// (360 + 40 = 400) and a show transition that fades in over half a second. Bare has neither.
const char kPackage[] = R"({"format": "vexo-ui-package", "version": 1, "name": "package_game",
  "components": {
    "Panel": {"size": [400, 300], "children": [
        {"type": "graph", "name": "closeBtn", "xy": [360, 0], "size": [40, 40], "shape": "rect"}],
      "transitions": [{"name": "show", "steps": [
        {"property": "alpha", "time": 0, "duration": 0.5, "from": 0, "to": 1}]}]},
    "Bare": {"size": [400, 300]}}})";

// A game window over a component of the test package, as a concrete window sets itself up.
class TestWindow final : public UI::WindowEx {
public:
    TestWindow(bool canOperate, std::string component = "Panel")
        : WindowEx(WindowData("package_game", true, canOperate)), m_Component(std::move(component))
    {
    }
    // Opens the inherited transition to the tests. It is null when the content pane has none.
    Toolkit::TransitionPtr ShowTransition() const { return m_ShowTransition; }

protected:
    void OnInit() override
    {
        // The pane goes in before WindowEx::OnInit runs, because the close button and the show
        // transition are taken from it. An unknown component name fails the cast or the creation
        // and leaves no pane.
        SetContentPane(std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject("package_game", m_Component)));
        Center();
        WindowEx::OnInit();
    }

private:
    std::string m_Component;
};

// Records the fleet-strip and map-lock broadcasts while it lives.
struct BusRecorder {
    BusRecorder()
    {
        // The callbacks are members with default initialisers, so they are complete before the
        // constructor body registers them.
        Common::Messenger<bool>::AddListener(MessengerEventDef::MAIN_BOAT_LIST, boatList);
        Common::Messenger<bool>::AddListener(MessengerEventDef::MAP_OPERATE_TOGGLE, mapOperate);
    }
    ~BusRecorder()
    {
        // Both callbacks capture this, so they must leave the bus before the vectors they write to
        // are destroyed.
        Common::Messenger<bool>::RemoveListener(MessengerEventDef::MAIN_BOAT_LIST, boatList);
        Common::Messenger<bool>::RemoveListener(MessengerEventDef::MAP_OPERATE_TOGGLE, mapOperate);
    }
    std::vector<bool> boatLists;
    std::vector<bool> mapOperates;
    // A lambda has no equality of its own, so each callback is given an address as its token. The
    // two tokens must differ for the callbacks to be told apart. As the captured pointer is fixed
    // here, a recorder must not be copied or moved.
    Common::Callback<bool> boatList = Common::Callback<bool>::WithToken(this, [this](bool v) { boatLists.push_back(v); });
    Common::Callback<bool> mapOperate =
        Common::Callback<bool>::WithToken(&mapOperates, [this](bool v) { mapOperates.push_back(v); });
};

class WindowExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Toolkit::Packages::AddFromJson(kPackage, "test");
        // PauseDepth uses the clock without checking it, so the time logic is started before a
        // test body runs.
        TimeLogic::OnStart();
    }
    static int PauseDepth() { return TimeLogic::Clock()->PauseDepth(); }

    Testing::UIScope scope;
    // Declared after scope and therefore destroyed before it, so the listeners are removed while
    // the scope still stands.
    BusRecorder bus;
};

} // namespace

TEST_F(WindowExTest, PausesNestAndTheFleetStripMovesOnceForTheFirstAndOnceForTheLast)
{
    auto first = std::make_shared<TestWindow>(false);
    auto second = std::make_shared<TestWindow>(true);
    first->Show();
    second->Show();
    EXPECT_EQ(PauseDepth(), 2);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 2);
    first->Hide();
    EXPECT_EQ(PauseDepth(), 1) << "one window still open";
    EXPECT_TRUE(TimeLogic::Clock()->IsPause());
    second->Hide();
    EXPECT_EQ(PauseDepth(), 0);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 0);
    // The count runs 0, 1, 2, 1, 0. Just the steps 0 to 1 and 1 to 0 broadcast, which gives one
    // true and one false for two windows.
    EXPECT_EQ(bus.boatLists, (std::vector<bool>{true, false}));
}

TEST_F(WindowExTest, ShowingAShownWindowOrHidingAHiddenOneChangesNoCount)
{
    auto window = std::make_shared<TestWindow>(false);
    // Hiding a window that was never shown must not take the count below zero, or the show after
    // it would not be seen as the first.
    window->Hide();
    window->Show();
    window->Show();
    EXPECT_EQ(PauseDepth(), 1);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 1);
    window->Hide();
    window->Hide();
    EXPECT_EQ(PauseDepth(), 0);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 0);
    EXPECT_EQ(bus.boatLists, (std::vector<bool>{true, false}));
    EXPECT_EQ(bus.mapOperates, (std::vector<bool>{false, true}));
}

TEST_F(WindowExTest, AModalWindowLocksTheMapWhileOpenAndAnOperableOneLeavesItAlone)
{
    auto operable = std::make_shared<TestWindow>(true);
    operable->Show();
    EXPECT_FALSE(operable->Modal());
    EXPECT_FALSE(scope.Stage().HasModalWindow());
    operable->Hide();
    // Covers both the show and the hide: a window that leaves the map operable must not unlock it
    // on closing either, since another window may hold the lock.
    EXPECT_TRUE(bus.mapOperates.empty());

    auto modal = std::make_shared<TestWindow>(false);
    modal->Show();
    EXPECT_TRUE(modal->Modal());
    EXPECT_TRUE(scope.Stage().HasModalWindow());
    EXPECT_EQ(bus.mapOperates, std::vector<bool>{false});
    modal->Hide();
    EXPECT_EQ(bus.mapOperates, (std::vector<bool>{false, true}));
}

TEST_F(WindowExTest, ReShowingKeepsTheCountOnlyWhenAskedTo)
{
    auto window = std::make_shared<TestWindow>(true);
    auto other = std::make_shared<TestWindow>(true);
    // The second argument shows the window as a popup and the third keeps the count. Keeping it
    // has no effect here, as the window is not open yet.
    UIWindows::ReShowWindow(window, false, true);
    EXPECT_EQ(bus.boatLists, std::vector<bool>{true}) << "not open yet: a plain first show";

    UIWindows::ReShowWindow(window, false, true);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 1);
    EXPECT_EQ(bus.boatLists, std::vector<bool>{true}) << "neither end of the count was reached";
    EXPECT_EQ(PauseDepth(), 1);

    // Without keeping the count, the only open window closes and opens again.
    UIWindows::ReShowWindow(window, false, false);
    // The new false and true are the count going 1 to 0 on the close and 0 to 1 on the reopening.
    EXPECT_EQ(bus.boatLists, (std::vector<bool>{true, false, true}));

    // With another window open, a plain re-show reaches neither end either.
    other->Show();
    UIWindows::ReShowWindow(window, false, false);
    // The count went 2, 1, 2, so it passed neither the first nor the last window and nothing was
    // broadcast.
    EXPECT_EQ(bus.boatLists, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 2);
}

TEST_F(WindowExTest, ReShowingAsAPopupClosesOnATouchOutside)
{
    auto window = std::make_shared<TestWindow>(true);
    UIWindows::ReShowWindow(window, true, false);
    EXPECT_TRUE(scope.Stage().IsPopup(*window));
    // The window is centred by OnInit, so a touch near the stage's corner lands outside it.
    scope.Stage().HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Began, 5, 5});
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 0);
}

TEST_F(WindowExTest, CloseButtonAndShowTransitionComeFromTheContentPane)
{
    auto window = std::make_shared<TestWindow>(false);
    window->Show();
    ASSERT_TRUE(window->ShowTransition());
    // No frame is stepped between the show and the click, so the half-second fade is still running
    // when the button is pressed. Its end can then be put down to the hide and not to time running
    // out.
    EXPECT_TRUE(window->ShowTransition()->IsPlaying());
    ASSERT_TRUE(scope.Driver().Click("Panel.closeBtn"));
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->ShowTransition()->IsPlaying()) << "stopped by the hide";
    EXPECT_EQ(PauseDepth(), 0);
}

TEST_F(WindowExTest, AContentPaneWithoutCloseButtonOrTransitionStillShowsAndHides)
{
    auto window = std::make_shared<TestWindow>(false, "Bare");
    window->Show();
    // Both parts are optional, so the show and hide paths have to cope with null for either, and
    // the pause must still be taken and given back.
    EXPECT_FALSE(window->CloseButton());
    EXPECT_FALSE(window->ShowTransition());
    EXPECT_EQ(PauseDepth(), 1);
    window->Hide();
    EXPECT_EQ(PauseDepth(), 0);
    EXPECT_EQ(bus.boatLists, (std::vector<bool>{true, false}));
}

/*
 * Tests popups and the modal layer of the stage with real touch positions. The fixture puts a
 * button at (1000, 600) and provides a window that builds its own pane; a test shows the window,
 * taps a point and checks which popups are left and whether the button was clicked. Several popups
 * form a stack, where a touch closes those above the one it hit, or all of them when it hits none.
 */
#include "Support/StageScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Window.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// A window of 300 × 300 at (100, 100), so it covers 100 to 400 on both axes. It counts its hides,
// which lets a test see that closing happens once.
class PopupWindow : public Window {
public:
    int hidden = 0;

protected:
    void OnInit() override
    {
        auto pane = std::make_shared<Component>();
        pane->SetName("Popup");
        pane->SetSize({300, 300});
        auto inner = std::make_shared<Graph>();
        inner->SetName("inner");
        inner->SetSize({100, 100});
        pane->AddChild(inner);
        SetContentPane(pane);
        SetPosition({100, 100});
    }
    void OnHide() override { ++hidden; }
};

// A view with a button under the popups and the modal layer.
class PopupTest : public ::testing::Test {
protected:
    PopupTest()
    {
        button = std::make_shared<Graph>();
        button->SetName("button");
        button->SetPosition({1000, 600});
        button->SetSize({100, 100});
        button->OnClick([this](Event&) { ++clicks; });
        scope.Root().AddChild(button);
    }
    // Press and release at the same point, which together make a click on what lies there.
    void Tap(Vec2 p)
    {
        scope.Stage().HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Began, p.x, p.y});
        scope.Stage().HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Ended, p.x, p.y});
    }
    Testing::StageScope scope;
    std::shared_ptr<Graph> button;
    std::shared_ptr<PopupWindow> popup = std::make_shared<PopupWindow>();
    int clicks = 0;
};

TEST_F(PopupTest, ATouchOutsideClosesThePopupAndATouchInsideDoesNot)
{
    scope.Stage().ShowPopup(popup);
    ASSERT_TRUE(popup->IsShowing());
    Tap({150, 150}); // on "inner"
    Tap({350, 350}); // on the pane's empty area
    EXPECT_TRUE(popup->IsShowing());
    Tap({50, 50});
    EXPECT_FALSE(popup->IsShowing());
    // Closing by an outside touch goes through the window's normal hide, so OnHide runs.
    EXPECT_EQ(popup->hidden, 1);
    EXPECT_FALSE(scope.Stage().IsPopup(*popup));
}

TEST_F(PopupTest, TheTouchThatClosesAPopupStillReachesWhatItHit)
{
    scope.Stage().ShowPopup(popup);
    // The middle of the button, well outside the popup.
    Tap({1050, 650});
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, APlainObjectPopupIsRemoved)
{
    // A popup need not be a Window; a plain object has nothing to hide and is taken off the stage
    // instead.
    auto tip = std::make_shared<Graph>();
    tip->SetSize({50, 50});
    scope.Stage().ShowPopup(tip);
    EXPECT_TRUE(tip->IsOnStage());
    Tap({1500, 1000});
    EXPECT_FALSE(tip->IsOnStage());
}

TEST_F(PopupTest, TheModalLayerBlocksTouchesToWhatLiesBelow)
{
    // Show opens it as an ordinary window, not as a popup, so the tap outside tests the layer
    // alone.
    popup->Show();
    popup->SetModal(true);
    Tap({1050, 650});
    EXPECT_EQ(clicks, 0);
    auto result = scope.Driver().Click("button");
    EXPECT_FALSE(result);
    // The driver refuses to click a covered object and names what covers it.
    EXPECT_EQ(result.reason, "covered by modalLayer: button");
    popup->SetModal(false);
    EXPECT_TRUE(scope.Driver().Click("button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, AModalPopupClosesWhenItsLayerIsTouched)
{
    scope.Stage().ShowPopup(popup);
    popup->SetModal(true);
    Tap({1050, 650});
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(clicks, 0) << "the layer took the touch";
    EXPECT_FALSE(scope.Stage().HasModalWindow());
}

TEST_F(PopupTest, ATouchInAPopupOpenedOverAnotherKeepsBothAndATouchOutsideClosesBoth)
{
    auto over = std::make_shared<PopupWindow>();
    scope.Stage().ShowPopup(popup);
    scope.Stage().ShowPopup(over);
    // Moved after it is shown, because OnInit places the window at (100, 100). It now covers x
    // from 500 to 800 and no longer overlaps the first popup.
    over->SetPosition({500, 100});
    Tap({550, 150});
    EXPECT_TRUE(over->IsShowing());
    EXPECT_TRUE(popup->IsShowing()) << "the popup under the touched one stays";
    Tap({150, 150});
    EXPECT_FALSE(over->IsShowing()) << "a touch in the lower popup closes the one over it";
    EXPECT_TRUE(popup->IsShowing());
    scope.Stage().ShowPopup(over);
    Tap({1500, 1000});
    EXPECT_FALSE(over->IsShowing());
    EXPECT_FALSE(popup->IsShowing());
}

} // namespace

TEST_F(PopupTest, ATouchInsideAPopupKeepsThePopupsItWasOpenedOverAndClosesTheOnesAbove)
{
    auto below = std::make_shared<PopupWindow>(), above = std::make_shared<PopupWindow>();
    scope.Stage().ShowPopup(popup);
    scope.Stage().ShowPopup(below);
    // The three windows now lie side by side, at x 100 to 400, 600 to 900 and 1100 to 1400, so
    // each tap hits one of them or none.
    below->SetPosition({600, 100});
    scope.Stage().ShowPopup(above);
    above->SetPosition({1100, 100});
    Tap({650, 150}); // inside the middle one
    EXPECT_TRUE(popup->IsShowing() && below->IsShowing());
    // Only the popup opened after the touched one closes; the touched one and the one below it
    // stay.
    EXPECT_FALSE(above->IsShowing());
    Tap({1050, 650}); // outside every one
    EXPECT_FALSE(popup->IsShowing() || below->IsShowing());
}

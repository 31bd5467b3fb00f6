/*
 * Checks the ready-made widgets: loader, progress bar, button, line and text, mostly built from a
 * small package written as JSON in the fixture. Tests create an object by package and item name,
 * change it through its own methods or through touches and clicks, then look at its named children
 * or at its controller's page. Some looks change at once and others at the next frame's layout, so
 * a few checks need a frame stepped first. The last test draws a whole stage and counts what
 * reaches the renderer.
 */
#include "Backend/Null/NullBackend.h"
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Graph.h"
#include "Toolkit/LineMesh.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest()
    {
        // The scope is declared below but is already built when this body runs, as members are
        // constructed first. The check is an EXPECT because the ASSERT macros return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE(Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "w",
          "images": {"Land_3": {"size": [200, 100], "art": {"shape": "circle"}}},
          "components": {
            "Mark": {"size": [50, 50], "children": [{"type": "graph", "name": "fight", "xy": [20, 20]}]},
            "Slider": {"kind": "progressBar", "size": [200, 20], "max": 100, "children": [
              {"type": "graph", "name": "bar", "size": [200, 20], "shape": "rect", "color": "#00ff00"},
              {"type": "text", "name": "title", "size": [200, 20]}]},
            "Toggle": {"kind": "button", "mode": "check", "size": [60, 30],
              "controllers": [{"name": "button", "pages": ["up", "down", "selected"]}],
              "children": [{"type": "loader", "name": "icon", "size": [30, 30]}]},
            "Push": {"kind": "button", "size": [60, 30],
              "controllers": [{"name": "button", "pages": ["up", "down", "disabled"]}]}}})",
                                          "widgets"));
    }
    Testing::StageScope scope;
};

TEST_F(WidgetsTest, LoaderShowsAnImageOrAComponentByUrl)
{
    auto loader = std::make_shared<Loader>();
    loader->SetSize({100, 100});
    loader->SetUrl(Packages::GetItemUrl("w", "Land_3"));
    ASSERT_TRUE(loader->ImageContent());
    EXPECT_EQ(loader->ImageContent()->key, "w/Land_3");
    EXPECT_EQ(loader->Content(), nullptr);

    // The same form of address works for a component, and it goes to Content instead of
    // ImageContent; setting one kind clears the other.
    loader->SetUrl("ui://w/Mark");
    ASSERT_TRUE(loader->Content());
    EXPECT_EQ(loader->ImageContent(), nullptr);
    // The mark is 50 by 50 and the loader 100 by 100, so the scale is 100 / 50 = 2 on both axes.
    EXPECT_EQ(loader->Content()->Scale(), (Vec2{2, 2})) << "scaled to fit the box";
    EXPECT_TRUE(loader->Content()->GetChild("fight"));
    // With auto size the loader takes the content's own 50 by 50 instead of scaling the content to
    // its box.
    loader->SetAutoSize(true);
    EXPECT_EQ(loader->Size(), (Vec2{50, 50}));

    loader->SetUrl("");
    EXPECT_EQ(loader->ChildCount(), 0);
}

TEST_F(WidgetsTest, ProgressBarScalesItsBarAndShowsThePercentage)
{
    auto bar = std::dynamic_pointer_cast<ProgressBar>(Packages::CreateObject("w", "Slider"));
    ASSERT_TRUE(bar);
    // The child named bar is 200 wide at full value, so 25 of 100 makes it 50 wide, and the child
    // named title shows the same share as text.
    bar->SetValue(25);
    EXPECT_EQ(bar->GetChild("bar")->Width(), 50);
    EXPECT_EQ(bar->GetChildAs<TextField>("title")->Text(), "25%");
    // The value is past the maximum of 100, so the bar stops at its full width of 200.
    bar->SetValue(250);
    EXPECT_EQ(bar->GetChild("bar")->Width(), 200) << "clamped";
    // With a maximum of zero there is no range to take a share of, and the bar must come out empty
    // rather than full.
    bar->SetMax(0);
    EXPECT_EQ(bar->GetChild("bar")->Width(), 0) << "an empty range shows nothing";
}

TEST_F(WidgetsTest, CheckButtonFlipsItsSelectionAndLook)
{
    auto toggle = std::dynamic_pointer_cast<Button>(Packages::CreateObject("w", "Toggle"));
    // The button has to be on the stage before the driver can click it.
    scope.Root().AddChild(toggle);
    // The icon is passed on to the child loader named icon, whose URL is read back on the next
    // line.
    toggle->SetIcon("ui://w/Land_3");
    EXPECT_EQ(toggle->GetChildAs<Loader>("icon")->Url(), "ui://w/Land_3");
    auto look = toggle->GetController("button");
    EXPECT_EQ(look->SelectedPage(), "up");
    ASSERT_TRUE(scope.Driver().ClickObject(toggle));
    EXPECT_TRUE(toggle->Selected());
    EXPECT_EQ(look->SelectedPage(), "selected");
    ASSERT_TRUE(scope.Driver().ClickObject(toggle));
    EXPECT_FALSE(toggle->Selected());
    EXPECT_EQ(look->SelectedPage(), "up");
}

TEST_F(WidgetsTest, ButtonLooksPressedWhileHeldAndDisabledWhileItCannotBeUsed)
{
    auto push = std::dynamic_pointer_cast<Button>(Packages::CreateObject("w", "Push"));
    scope.Root().AddChild(push);
    auto look = push->GetController("button");
    // The point is the middle of the 60 by 30 button, which stays at the root's origin. The same
    // event is sent again with another phase, so the release comes inside the button too.
    Engine::TouchEvent touch{0, Engine::TouchPhase::Began, 30, 15};
    scope.Stage().HandleInput(touch);
    EXPECT_EQ(look->SelectedPage(), "down");
    touch.phase = Engine::TouchPhase::Ended;
    scope.Stage().HandleInput(touch);
    EXPECT_EQ(look->SelectedPage(), "up");

    push->SetEnabled(false);
    scope.StepFrames(1);
    EXPECT_EQ(look->SelectedPage(), "disabled") << "from the next frame's layout on";
    EXPECT_FALSE(scope.Driver().ClickObject(push));
    // SetEnabled(false) both grays the button and stops touches. Giving touches back alone does
    // not end the graying, and the page follows the graying.
    push->SetTouchable(true);
    scope.StepFrames(1);
    EXPECT_EQ(look->SelectedPage(), "disabled") << "still grayed";
    push->SetEnabled(true);
    scope.StepFrames(1);
    EXPECT_EQ(look->SelectedPage(), "up");
}

TEST_F(WidgetsTest, LineThroughPointsIsSmoothedOnRequest)
{
    LineMesh line;
    line.SetPoints({{0, 0}, {50, 50}, {100, 0}}, false);
    EXPECT_EQ(line.DrawnPoints().size(), 3u);
    // Smoothing adds points in between but keeps the first and the last where they were given.
    line.SetPoints({{0, 0}, {50, 50}, {100, 0}}, true);
    EXPECT_GT(line.DrawnPoints().size(), 3u);
    EXPECT_EQ(line.DrawnPoints().front(), (Vec2{0, 0}));
    EXPECT_EQ(line.DrawnPoints().back(), (Vec2{100, 0}));
}

// A game-drawn object that records where the graph put it.
struct Recorder : IDrawable {
    Rect drawnAt;
    int draws = 0;
    void Draw(IRenderer&, const Rect& rect, float) override
    {
        // Each draw overwrites the place, so the count is kept as well to show that there was just
        // one.
        drawnAt = rect;
        ++draws;
    }
};

TEST_F(WidgetsTest, DrawingSkipsHiddenObjectsClipsPanesAndPlacesDrawables)
{
    // Half of the 2208 by 1242 stage each way, so stage units are halved on the screen.
    scope.Stage().SetScreenSize({1104, 621});
    auto pane = std::make_shared<Component>();
    pane->SetPosition({100, 100});
    pane->SetSize({200, 200});
    pane->SetOverflow(Overflow::Hidden);
    auto host = std::make_shared<Graph>();
    host->SetPosition({20, 40});
    host->SetSize({10, 10});
    auto recorder = std::make_shared<Recorder>();
    host->SetDrawable(recorder);
    auto hidden = std::make_shared<TextField>();
    hidden->SetText("hidden");
    hidden->SetVisible(false);
    auto shown = std::make_shared<TextField>();
    // Each line of text goes to the renderer as a text of its own, so this one field accounts for
    // both texts counted below.
    shown->SetText("one\ntwo");
    pane->AddChild(host);
    pane->AddChild(hidden);
    pane->AddChild(shown);
    scope.Root().AddChild(pane);
    Backend::NullRenderer renderer;
    scope.Stage().Draw(renderer);
    EXPECT_EQ(renderer.Drawn().texts, 2u) << "two lines of the shown text only";
    EXPECT_EQ(renderer.Drawn().clips, 1u);
    EXPECT_EQ(recorder->draws, 1);
    // The host sits at (100 + 20, 100 + 40) = (120, 140) on the stage and is 10 units wide;
    // halved, that is (60, 70) and 5.
    EXPECT_EQ(recorder->drawnAt, (Rect{60, 70, 5, 5})) << "in screen pixels at half scale";
}

} // namespace

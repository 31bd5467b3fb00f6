/*
 * Checks how the stage turns touches and wheel turns into hits, clicks and scrolling. A point is
 * mapped from the screen to the stage and then into the panel, undoing its offset, scale and
 * scroll, and the topmost visible, touchable object there is hit. A click goes to the object on
 * which the touch began if it also ends there, then bubbles to the parents. Dragging or turning
 * the wheel over a scrolling panel moves its pane instead, within the limits of its content.
 */
#include "Support/StageScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/ScrollPane.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// The rect is in the parent's units; in the panel that means 100 less than the stage position each
// way.
std::shared_ptr<Graph> Box(const char* name, Rect r)
{
    auto g = std::make_shared<Graph>();
    g->SetName(name);
    g->SetPosition({r.x, r.y});
    g->SetSize({r.width, r.height});
    return g;
}

// A panel at (100, 100) holding boxes a and b side by side, and c over both.
class HitTestTest : public ::testing::Test {
protected:
    HitTestTest()
    {
        panel = std::make_shared<Component>();
        panel->SetName("panel");
        panel->SetPosition({100, 100});
        panel->SetSize({400, 200});
        a = Box("a", {0, 0, 200, 200});
        b = Box("b", {200, 0, 200, 200});
        c = Box("c", {150, 50, 100, 100});
        // Later children lie on top, so c has to be added last to cover parts of a and b.
        for (auto& box : {a, b, c})
            panel->AddChild(box);
        scope.Root().AddChild(panel);
    }
    std::string HitName(Vec2 p) const
    {
        auto hit = scope.Stage().HitTest(p);
        return hit ? hit->Name() : "none";
    }
    // Mutable so that HitName can be const while the hit test needs a non-const stage. Declared
    // first, it is also destroyed last, after the objects placed on it.
    mutable Testing::StageScope scope;
    ComponentPtr panel;
    std::shared_ptr<Graph> a, b, c;
};

TEST_F(HitTestTest, TopMostVisibleTouchableObjectWins)
{
    EXPECT_EQ(HitName({120, 120}), "a");
    // Stage (300, 200) is (200, 100) in the panel: inside c, which spans 150 to 250, and on the
    // first column of b, which takes over once c is hidden.
    EXPECT_EQ(HitName({300, 200}), "c");
    c->SetVisible(false);
    EXPECT_EQ(HitName({300, 200}), "b");
    b->SetTouchable(false);
    EXPECT_EQ(HitName({320, 200}), "panel") << "an opaque panel catches its empty area";
    panel->SetOpaque(false);
    EXPECT_EQ(HitName({320, 200}), "none") << "a non-opaque one lets it through";
    EXPECT_EQ(HitName({50, 50}), "none");
}

TEST_F(HitTestTest, GroupsAndScaleAreRespected)
{
    panel->SetScale({0.5f, 0.5f});
    EXPECT_EQ(HitName({120, 120}), "a");
    // In the panel this is (320, 120), beyond c's right edge at 250.
    EXPECT_EQ(HitName({260, 160}), "b") << "b starts at 100 + 200 × 0.5";
    // At half scale the panel ends at (300, 200), so this point lies outside it.
    EXPECT_EQ(HitName({400, 200}), "none");
}

TEST_F(HitTestTest, ScrolledAndClippedChildrenFollowTheScrollPane)
{
    panel->SetOverflow(Overflow::Scroll);
    panel->GetScrollPane()->SetContentSize(Vec2{800, 200});
    panel->GetScrollPane()->SetPosX(200);
    // Scrolled by 200, the point is (220, 20) in the content, which belongs to b. Box a now spans
    // -100 to 100 on the stage, left of the panel.
    EXPECT_EQ(HitName({120, 120}), "b");
    EXPECT_EQ(HitName({50, 120}), "none") << "a now lies left of the clipped view";
}

TEST_F(HitTestTest, TouchesAreTrackedApartAndClickOnlyOverTheirTarget)
{
    std::vector<std::string> clicks;
    for (auto& box : {a, b, c})
        box->OnClick([&clicks](Event& e) { clicks.push_back(e.sender->Name()); });
    // The id is what tells the fingers apart, so the touches below can overlap in time.
    auto touch = [&](int id, Engine::TouchPhase phase, float x, float y) {
        scope.Stage().HandleInput(Engine::TouchEvent{id, phase, x, y});
    };
    using Engine::TouchPhase;
    touch(0, TouchPhase::Began, 120, 120);  // on a
    touch(1, TouchPhase::Began, 450, 120);  // on b
    EXPECT_EQ(scope.Stage().ActiveTouchCount(), 2);
    touch(1, TouchPhase::Ended, 450, 120);  // b clicked
    // Touch 0 began on a and is now over b, at (350, 150) in the panel. Neither box gets a click
    // from it.
    touch(0, TouchPhase::Moved, 450, 250);
    touch(0, TouchPhase::Ended, 450, 250);  // released over b: no click for a
    touch(2, TouchPhase::Began, 300, 200);  // c
    // Cancelled over the box where it began, so only the phase keeps this from being a click.
    touch(2, TouchPhase::Canceled, 300, 200);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    EXPECT_EQ(scope.Stage().ActiveTouchCount(), 0);
}

TEST_F(HitTestTest, ClicksBubbleToAncestorsUntilStopped)
{
    std::vector<std::string> order;
    a->OnClick([&](Event& e) {
        order.push_back("a");
        // The initiator is the object that was clicked, and stays so while the event passes up to
        // its ancestors.
        EXPECT_EQ(e.initiator, a.get());
    });
    panel->OnClick([&](Event&) { order.push_back("panel"); });
    ASSERT_TRUE(scope.Driver().Click("panel.a"));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "panel"}));
    // Handlers add up rather than replace each other: the first one still records "a", and this
    // one keeps the event from reaching the panel.
    a->OnClick([](Event& e) { e.StopPropagation(); });
    ASSERT_TRUE(scope.Driver().Click("panel.a"));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "panel", "a"}));
}

TEST_F(HitTestTest, ContentScaleMapsScreenPixelsToDesignUnits)
{
    scope.Stage().SetScreenSize({1104, 621});
    scope.Stage().SetDesignResolution({2208, 1242});
    // 1104 / 2208 and 621 / 1242 are both 0.5.
    EXPECT_FLOAT_EQ(scope.Stage().ContentScale(), 0.5f);
    EXPECT_EQ(scope.Stage().Size(), (Vec2{2208, 1242}));
    int clicked = 0;
    a->OnClick([&](Event&) { ++clicked; });
    // Input arrives in screen pixels. At scale 0.5 this is (20, 20) within the panel, on a;
    // unscaled it would miss the panel altogether.
    scope.Stage().HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Began, 60, 60});
    scope.Stage().HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Ended, 60, 60});
    EXPECT_EQ(clicked, 1) << "screen (60, 60) is stage (120, 120)";
    scope.Stage().SetScreenSize({1280, 720});
    EXPECT_NEAR(scope.Stage().ContentScale(), 1280.0f / 2208, 1e-6);
    // 1280 / 2208 is about 0.58 and the shape of the screen is unchanged, so the height comes back
    // to about 1242.
    EXPECT_NEAR(scope.Stage().Size().y, 720 / (1280.0f / 2208), 1e-2);
}

TEST_F(HitTestTest, DraggingAScrollPaneMovesItAndCancelsTheClick)
{
    panel->SetOverflow(Overflow::Scroll);
    panel->GetScrollPane()->SetContentSize(Vec2{800, 200});
    int clicked = 0;
    a->OnClick([&](Event&) { ++clicked; });
    using Engine::TouchPhase;
    scope.Stage().HandleInput(Engine::TouchEvent{0, TouchPhase::Began, 150, 150});
    // Five units from where the touch began is still taken for a tap with an unsteady finger.
    scope.Stage().HandleInput(Engine::TouchEvent{0, TouchPhase::Moved, 145, 150});
    EXPECT_FALSE(panel->GetScrollPane()->IsDragging()) << "under the threshold";
    scope.Stage().HandleInput(Engine::TouchEvent{0, TouchPhase::Moved, 50, 150});
    EXPECT_TRUE(panel->GetScrollPane()->IsDragging());
    // The whole way from 150 to 50 counts, including the part before the threshold was passed.
    EXPECT_EQ(panel->GetScrollPane()->PosX(), 100);
    scope.Stage().HandleInput(Engine::TouchEvent{0, TouchPhase::Moved, -1000, 150});
    // The finger has gone 1150, but the content of 800 in a view of 400 leaves only 400 to scroll.
    EXPECT_EQ(panel->GetScrollPane()->PosX(), 400) << "clamped to the content";
    scope.Stage().HandleInput(Engine::TouchEvent{0, TouchPhase::Ended, -1000, 150});
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(panel->GetScrollPane()->IsDragging());
}

TEST_F(HitTestTest, WheelScrollsOnlyWhereItIsEnabled)
{
    panel->SetOverflow(Overflow::Scroll);
    panel->GetScrollPane()->SetContentSize(Vec2{400, 1000});
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, -1});
    // A negative delta moves the page down by one step.
    EXPECT_EQ(panel->GetScrollPane()->PosY(), ScrollPane::WheelStep);
    panel->GetScrollPane()->SetMouseWheelEnabled(false);
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, -1});
    EXPECT_EQ(panel->GetScrollPane()->PosY(), ScrollPane::WheelStep);
    float seen = 0;
    // Input handlers get the event as it came in, whether or not a pane under the pointer uses it;
    // here the pane's wheel is switched off.
    scope.Stage().AddInputHandler([&](const Engine::InputEvent& e) {
        if (auto* w = std::get_if<Engine::WheelEvent>(&e))
            seen += w->delta;
    });
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, 2});
    EXPECT_EQ(seen, 2) << "handlers see the wheel for zooming";
}

TEST_F(HitTestTest, WheelScrollsARowSidewaysAndAPageThatScrollsBothWaysDown)
{
    panel->SetOverflow(Overflow::Scroll);
    auto* pane = panel->GetScrollPane();
    // The content is as high as the view, so there is only sideways room, 1000 - 400 = 600.
    pane->SetContentSize(Vec2{1000, 200});
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, -1});
    EXPECT_EQ(pane->Position(), (Vec2{ScrollPane::WheelStep, 0})) << "a row moves sideways";
    // Two steps back from a position of one step would end below zero, so the pane stops at 0.
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, 2});
    EXPECT_EQ(pane->Position(), (Vec2{0, 0})) << "and stops at its start";
    // With room both ways the vertical direction wins and x stays at 0.
    pane->SetContentSize(Vec2{1000, 1000});
    scope.Stage().HandleInput(Engine::WheelEvent{200, 200, -1});
    EXPECT_EQ(pane->Position(), (Vec2{0, ScrollPane::WheelStep})) << "a page moves down";
}

} // namespace

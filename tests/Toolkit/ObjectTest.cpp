/*
 * Covers what display objects and their parents share: coordinate conversion, the order and
 * ownership of children, disposal, group visibility, the enabled state and the data slot. Most
 * tests build a small tree from named Graph objects under one Component. Where refusals are
 * expected, a log capture counts the messages as well.
 */
#include "Engine/Log.h"
#include "Support/StageScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Group.h"
#include "Toolkit/Tween.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

std::shared_ptr<Graph> Named(const char* name)
{
    auto g = std::make_shared<Graph>();
    g->SetName(name);
    return g;
}

class ObjectTest : public ::testing::Test {
protected:
    Testing::StageScope scope;
    ComponentPtr page = std::make_shared<Component>();
};

TEST_F(ObjectTest, PointsConvertThroughPositionScaleAndPivot)
{
    page->SetPosition({100, 50});
    auto mark = Named("mark");
    mark->SetPosition({10, 20});
    mark->SetSize({40, 40});
    mark->SetPivot({0.5f, 0.5f});
    mark->SetScale({2, 2});
    page->AddChild(mark);
    scope.Root().AddChild(page);
    // The centre stays where it is when scaling around it.
    EXPECT_EQ(mark->LocalToGlobal({20, 20}), (Vec2{130, 90}));
    // The corner is 20 from the pivot, doubled to 40 by the scale. The pivot lies at 100 + 10 + 20
    // = 130 and 50 + 20 + 20 = 90, so the corner lands at (90, 50).
    EXPECT_EQ(mark->LocalToGlobal({0, 0}), (Vec2{90, 50}));
    EXPECT_EQ(mark->GlobalToLocal({130, 90}), (Vec2{20, 20}));
    // Converting into the page leaves out the page's own offset of (100, 50).
    EXPECT_EQ(mark->TransformPoint({20, 20}, *page), (Vec2{30, 40}));
    EXPECT_EQ(mark->GlobalRect(), (Rect{90, 50, 80, 80}));
}

TEST_F(ObjectTest, ChildrenAreInsertedMovedAndRemovedByPlace)
{
    auto a = Named("a"), b = Named("b"), c = Named("c");
    page->AddChild(a);
    page->AddChild(b);
    page->AddChildAfter(c, *a);
    EXPECT_EQ(page->GetChildIndex(*c), 1);
    // The order was a, c, b; moving a to index 2 gives c, b, a.
    page->SetChildIndex(*a, 2);
    EXPECT_EQ(page->GetChildAt(0), c);
    EXPECT_EQ(page->GetChildAt(2), a);
    EXPECT_EQ(page->GetChildAt(3), nullptr);
    auto other = std::make_shared<Component>();
    other->AddChild(b);
    EXPECT_EQ(page->GetChild("b"), nullptr) << "a child has one parent";
    EXPECT_EQ(b->Parent(), other.get());
    EXPECT_TRUE(page->RemoveChild(*a));
    EXPECT_EQ(a->Parent(), nullptr);
    // A second removal finds no such child and reports false.
    EXPECT_FALSE(page->RemoveChild(*a));
}

TEST_F(ObjectTest, CyclesAndDisposedObjectsAreRefused)
{
    Engine::LogCapture log;
    auto inner = std::make_shared<Component>();
    page->AddChild(inner);
    // The page already holds inner, so this would close a loop; it is refused and the page stays
    // without a parent.
    inner->AddChild(page);
    EXPECT_EQ(page->Parent(), nullptr);
    auto gone = Named("gone");
    gone->Dispose();
    page->AddChild(gone);
    EXPECT_EQ(page->ChildCount(), 1);
    // One line for the cycle and one for the disposed child.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ObjectTest, DisposeDetachesAndStopsTweens)
{
    auto mark = Named("mark");
    page->AddChild(mark);
    int done = 0;
    Tweens::To(0, 1, 1)->SetTarget(mark, TweenProperty::Alpha).OnComplete([&] { ++done; });
    // Only the page is disposed here; the mark is disposed along with it as its child.
    page->Dispose();
    EXPECT_TRUE(mark->IsDisposed());
    EXPECT_EQ(mark->Parent(), nullptr);
    EXPECT_FALSE(Tweens::IsTweening(*mark));
    scope.StepSeconds(2);
    // A tween stopped by disposal does not report completion, even after time has passed.
    EXPECT_EQ(done, 0);
}

TEST_F(ObjectTest, GroupsHideTheirMembersAndEnabledMeansTouchableAndNotGrayed)
{
    auto group = std::make_shared<Group>();
    auto member = Named("member");
    member->SetGroup(group);
    group->SetVisible(false);
    EXPECT_FALSE(member->InternalVisible());
    // The group changes only the effective visibility; the member's own flag stays as it was set,
    // so showing the group again restores it.
    EXPECT_TRUE(member->Visible());
    group->SetVisible(true);
    EXPECT_TRUE(member->InternalVisible());

    member->SetEnabled(false);
    EXPECT_TRUE(member->Grayed());
    EXPECT_FALSE(member->Touchable());
    member->SetEnabled(true);
    EXPECT_TRUE(member->Enabled());
}

TEST_F(ObjectTest, DataSlotHoldsAnything)
{
    auto mark = Named("mark");
    mark->SetData(std::string("land 7"));
    ASSERT_TRUE(mark->DataAs<std::string>());
    EXPECT_EQ(*mark->DataAs<std::string>(), "land 7");
    // Asking for another type than the one stored gives null, not a conversion.
    EXPECT_EQ(mark->DataAs<int>(), nullptr);
}

} // namespace

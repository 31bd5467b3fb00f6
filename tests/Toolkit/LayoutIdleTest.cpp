/*
 * Checks that the stage skips the layout of a subtree that has nothing to do, and walks it again
 * when something in it wakes. A chain of root, outer, inner and a counting leaf shows this: the
 * number of layouts the leaf receives over some frames tells whether its ancestors were walked.
 * The last test covers a text that changed its content while it had no stage.
 */
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Component.h"
#include "Toolkit/List.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// An object that counts its layouts and says whether it has any to do.
class Counted final : public Object {
public:
    void UpdateLayout() override { ++layouts; }
    // The answer is a plain flag, so a test decides when the leaf claims to have work.
    bool LayoutIdle() const override { return idle; }
    // It has work again, and says so.
    void Busy()
    {
        idle = false;
        // The wake is what reaches the ancestors; they were found idle and would otherwise go on
        // skipping this leaf.
        WakeLayout();
    }
    int layouts = 0;
    bool idle = true;
};

class LayoutIdleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope.Root().AddChild(outer);
        outer->AddChild(inner);
        inner->AddChild(counted);
    }
    int LayoutsOver(int frames)
    {
        // Only the difference is returned, so layouts from earlier steps of a test do not count.
        int before = counted->layouts;
        for (int i = 0; i < frames; ++i)
            scope.Stage().Update();
        return counted->layouts - before;
    }
    Testing::StageScope scope;
    std::shared_ptr<Component> outer = std::make_shared<Component>();
    std::shared_ptr<Component> inner = std::make_shared<Component>();
    std::shared_ptr<Counted> counted = std::make_shared<Counted>();
};

TEST_F(LayoutIdleTest, AnIdleSubtreeIsWalkedAgainOnlyOnceSomethingInItHasWork)
{
    EXPECT_EQ(LayoutsOver(3), 1) << "the first layout finds the subtree idle";
    EXPECT_TRUE(outer->LayoutIdle());
    counted->Busy();
    EXPECT_FALSE(outer->LayoutIdle());
    EXPECT_EQ(LayoutsOver(3), 3) << "busy: laid out every frame";
    // The flag is set without any wake: the next frame still lays the leaf out, finds it idle, and
    // the two after it skip it, which gives 1.
    counted->idle = true;
    EXPECT_EQ(LayoutsOver(3), 1);
}

TEST_F(LayoutIdleTest, AddingOrRemovingAChildWakesTheAncestors)
{
    // One frame settles the tree to idle, so that a later change of LayoutIdle can only come from
    // the child added or removed.
    LayoutsOver(1);
    ASSERT_TRUE(outer->LayoutIdle());
    auto added = std::make_shared<Counted>();
    inner->AddChild(added);
    EXPECT_FALSE(outer->LayoutIdle());
    LayoutsOver(1);
    EXPECT_EQ(added->layouts, 1);
    ASSERT_TRUE(outer->LayoutIdle());
    inner->RemoveChild(*added);
    EXPECT_FALSE(outer->LayoutIdle());
    // The leaf has no work of its own; it is laid out once because its parent is walked again
    // after losing a sibling.
    EXPECT_EQ(LayoutsOver(1), 1);
}

// What keeps a component laying out every frame.
struct Keeper {
    const char* name;
    std::function<void(Component&)> make;
};

class LayoutKeeperTest : public LayoutIdleTest, public ::testing::WithParamInterface<Keeper> {};

TEST_P(LayoutKeeperTest, KeepsItsChildrenLaidOutEveryFrame)
{
    LayoutsOver(1);
    // The change is made to the leaf's parent after the tree has settled. The leaf stays idle
    // throughout, so three layouts in three frames are due to the parent alone.
    GetParam().make(*inner);
    EXPECT_EQ(LayoutsOver(3), 3);
    EXPECT_FALSE(outer->LayoutIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Keepers, LayoutKeeperTest,
    ::testing::Values(Keeper{"FullScreen", [](Component& c) { c.MakeFullScreen(); }},
                      Keeper{"Scrolling", [](Component& c) { c.SetOverflow(Overflow::Scroll); }},
                      Keeper{"Culling", [](Component& c) { c.SetCullRect(Rect{0, 0, 100, 100}); }},
                      Keeper{"AButtonBeside", [](Component& c) { c.AddChild(std::make_shared<Button>()); }},
                      Keeper{"AListBeside", [](Component& c) { c.AddChild(std::make_shared<List>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutIdleTextTest, ATextSizingItselfChangedWithoutAStageIsSizedUnderTheNextStage)
{
    auto group = std::make_shared<Component>();
    auto text = std::make_shared<TextField>();
    text->SetAutoSize(AutoSize::Both);
    group->AddChild(text);
    {
        // The block ends the first stage before the text changes, leaving the group alive through
        // the test's own pointer.
        Testing::StageScope first;
        first.Root().AddChild(group);
        text->SetText("ab");
        first.Stage().Update();
        ASSERT_TRUE(group->LayoutIdle());
    }
    const float before = text->Width();
    text->SetText("a much longer text");
    EXPECT_EQ(text->Width(), before) << "no stage to measure with";
    Testing::StageScope second;
    second.Root().AddChild(group);
    second.Stage().Update();
    // The text changed off stage must still count as layout work, or the group, idle since the
    // first stage, would be skipped and the old width kept.
    EXPECT_GT(text->Width(), before);
}

} // namespace

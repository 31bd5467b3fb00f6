/*
 * Checks the effect that reveals a list's items one after another, each with its own transition.
 * The fixture builds a screen whose list holds items a, b and c, which fade in over half a second.
 * Starting an effect shows the first item and queues the rest, and stepping the clock brings them
 * out at the given interval. Tests compare the names of the visible items and the order in which
 * the callbacks ran.
 */
#include "Support/StageScope.h"
#include "Toolkit/List.h"
#include "Toolkit/Packages.h"
#include "UI/GUIListShowEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

// Items fade in over half a second.
const char kList[] = R"({"format": "vexo-ui-package", "version": 1, "name": "p",
  "components": {
    "Item": {"size": [100, 40], "transitions": [{"name": "in", "steps": [
      {"property": "alpha", "time": 0, "duration": 0.5, "from": 0, "to": 1}]}]},
    "Plain": {"size": [100, 40]},
    "Screen": {"size": [400, 400], "children": [{"type": "list", "name": "list", "size": [400, 400],
      "defaultItem": "Item", "items": [
        {"type": "component", "name": "a", "src": "Item"},
        {"type": "component", "name": "b", "src": "Item"},
        {"type": "component", "name": "c", "src": "Item"}]}]}}})";

class GUIListShowEffectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Toolkit::Packages::AddFromJson(kList, "test"));
        screen = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject("p", "Screen"));
        list = screen->GetChildAs<Toolkit::List>("list");
    }
    // Names come in the list's order, not in the order of appearance, so a reversed run that has
    // shown c and then b gives "bc".
    std::string Visible() const
    {
        std::string names;
        for (const auto& item : list->Children())
            if (item->Visible())
                names += item->Name();
        return names;
    }

    Testing::StageScope scope;
    Toolkit::ComponentPtr screen;
    std::shared_ptr<Toolkit::List> list;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(GUIListShowEffectTest, ItemsAppearOneByOneAndTheEndComesWithTheLastTransition)
{
    UI::GUIListShowEffect effect(0.25f, "in", list);
    effect.DoListEffect([this](Toolkit::ComponentPtr item) { calls.push_back("start " + item->Name()); },
                        [this] { calls.push_back("end"); }, false);
    EXPECT_EQ(Visible(), "a") << "the first at once";
    // The interval of 0.25 seconds is 15 frames at 60 a second, so after 14 the second item must
    // still be hidden.
    scope.StepFrames(14);
    EXPECT_EQ(Visible(), "a");
    scope.StepFrames(1);
    EXPECT_EQ(Visible(), "ab") << "a quarter of a second later";
    scope.StepFrames(15);
    EXPECT_EQ(Visible(), "abc");
    EXPECT_EQ(calls, (std::vector<std::string>{"start a", "start b", "start c"}));
    // The last item started at frame 30 and its fade takes 30 more, so the end is due at frame 60.
    scope.StepFrames(30);
    EXPECT_EQ(calls.back(), "end");
}

TEST_F(GUIListShowEffectTest, InReverseTheLastItemComesFirst)
{
    UI::GUIListShowEffect effect(0.25f, "in", list);
    effect.DoListEffect({}, true);
    EXPECT_EQ(Visible(), "c");
    scope.StepFrames(15);
    EXPECT_EQ(Visible(), "bc");
}

TEST_F(GUIListShowEffectTest, EachItemsEndIsReportedAfterTheEndCheck)
{
    // The interval is longer than the half-second fade. The items start at about 0, 0.6 and 1.2
    // seconds and end at 0.5, 1.1 and 1.7, well within the 2.5 seconds stepped.
    UI::GUIListShowEffect byOne(0.6f, "in", list);
    byOne.DoListEffectByOneEnd([this](Toolkit::ComponentPtr item) { calls.push_back(item->Name()); },
                               [this] { calls.push_back("end"); });
    scope.StepFrames(150);
    // Each item ends before the next starts, so only the last finds the queue empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "end", "c"}));
}

TEST_F(GUIListShowEffectTest, DestroyingShowsEveryWaitingItem)
{
    UI::GUIListShowEffect effect(1, "in", list);
    // The callback may be left empty. The first item shows at once, which leaves two in the queue.
    effect.DoListEffect({}, false);
    EXPECT_EQ(effect.QueuedCount(), 2u);
    // Items still waiting are hidden, so without this step they would stay so once the effect is
    // gone.
    effect.OnDestroy();
    EXPECT_EQ(Visible(), "abc");
    EXPECT_EQ(effect.QueuedCount(), 0u);
}

TEST_F(GUIListShowEffectTest, AnEmptyListOrItemsWithoutTheTransitionNeverWait)
{
    list->SetItemCount(0);
    UI::GUIListShowEffect none(0.2f, "in", list);
    // With no items the end callback is not called at all, so a caller cannot count on it for an
    // empty list.
    none.DoListEffect([this] { calls.push_back("end"); }, false);
    EXPECT_TRUE(calls.empty()) << "nothing to reveal";

    // The default item is set before the count, since it is what the list makes its new items
    // from.
    list->SetDefaultItem(Toolkit::Packages::GetItemUrl("p", "Plain"));
    list->SetItemCount(1);
    UI::GUIListShowEffect plain(0.2f, "in", list);
    // An item without the named transition has nothing to wait for, so the end comes within this
    // call, with no frame stepped.
    plain.DoListEffect([this] { calls.push_back("end"); }, false);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
}

/*
 * Exercises a List built from a JSON package: rendering by index, pooling of items, selection by
 * click, fitting the height and the layouts. The fixture loads the package, puts its Host on the
 * stage and installs a renderer that notes each index and stores it in the item, from where the
 * tests read it back. SetItemCount drives most tests, since it makes, renders, pools and reuses
 * items.
 */
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/List.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

class ListTest : public ::testing::Test {
protected:
    ListTest()
    {
        // Item is a button, which the selection test relies on when it casts items to Button. Its
        // height of 40 and the line gap of 10 give the 50 pixel step of the column.
        Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "p", "components": {
            "Item": {"kind": "button", "size": [100, 40]},
            "Wide": {"size": [300, 40]},
            "Host": {"size": [400, 300], "children": [
              {"type": "list", "name": "list", "size": [400, 300], "defaultItem": "Item", "lineGap": 10}]}}})",
                              "list");
        host = std::dynamic_pointer_cast<Component>(Packages::CreateObject("p", "Host"));
        scope.Root().AddChild(host);
        list = host->GetChildAs<List>("list");
        list->SetItemRenderer([this](int index, Object& item) {
            rendered.push_back(index);
            // The index kept in the data slot lets the click handler tell which item it was given.
            item.SetData(index);
        });
    }
    Testing::StageScope scope;
    ComponentPtr host;
    std::shared_ptr<List> list;
    std::vector<int> rendered;
};

TEST_F(ListTest, ItemsAreRenderedAndLaidOutInAColumn)
{
    list->SetItemCount(3);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(list->ItemCount(), 3);
    // Item 2 lies below two items and two gaps: 2 × (40 + 10) = 100.
    EXPECT_EQ(list->GetChildAt(2)->Position(), (Vec2{0, 100}));
    EXPECT_EQ(*list->GetChildAt(1)->DataAs<int>(), 1);
}

TEST_F(ListTest, ItemsGoBackToThePoolAndAreReused)
{
    list->SetItemCount(4);
    std::vector<Object*> made;
    for (const auto& item : list->Children())
        made.push_back(item.get());
    // Shrinking from 4 to 1 sends three objects to the pool, and growing back to 4 takes the same
    // three out again.
    list->SetItemCount(1);
    EXPECT_EQ(list->PoolSize(), 3u);
    list->SetItemCount(4);
    EXPECT_EQ(list->PoolSize(), 0u);
    for (const auto& item : list->Children())
        EXPECT_NE(std::find(made.begin(), made.end(), item.get()), made.end()) << "no new object was made";

    auto taken = list->AddItemFromPool();
    list->RemoveChildToPool(*taken);
    EXPECT_EQ(list->GetFromPool(), taken);
    list->RemoveChildrenToPool();
    EXPECT_EQ(list->ItemCount(), 0);
    // The four list items are in the pool; the fifth, taken, was drawn out just before and is held
    // by the test, so it is not counted.
    EXPECT_EQ(list->PoolSize(), 4u);
}

TEST_F(ListTest, PoolsAreKeptPerUrl)
{
    auto wide = list->AddItemFromPool("ui://p/Wide");
    list->RemoveChildToPool(*wide);
    // Without a url the default item is meant, so the pooled Wide object must not be handed out.
    auto plain = list->GetFromPool();
    EXPECT_NE(plain, wide);
    EXPECT_EQ(list->GetFromPool("ui://p/Wide"), wide);
}

TEST_F(ListTest, ClickSelectsOneItemAndReportsIt)
{
    list->SetItemCount(3);
    std::vector<int> clicked;
    list->SetOnClickItem([&](Object& item) { clicked.push_back(*item.DataAs<int>()); });
    ASSERT_TRUE(scope.Driver().ClickObject(list->GetChildAt(1)));
    ASSERT_TRUE(scope.Driver().ClickObject(list->GetChildAt(2)));
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    EXPECT_EQ(list->SelectedIndex(), 2);
    // Selecting item 2 has to clear the button of item 1, as this list keeps a single selection.
    EXPECT_FALSE(std::dynamic_pointer_cast<Button>(list->GetChildAt(1))->Selected());
    EXPECT_TRUE(std::dynamic_pointer_cast<Button>(list->GetChildAt(2))->Selected());
    // An index of -1 means no selection, and setting it also resets the button that was selected.
    list->SetSelectedIndex(-1);
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_FALSE(std::dynamic_pointer_cast<Button>(list->GetChildAt(2))->Selected());
}

TEST_F(ListTest, ResizeToFitFollowsTheItemsUpToAMaximum)
{
    list->SetItemCount(5); // 5 × 40 + 4 × 10
    list->ResizeToFit();
    EXPECT_EQ(list->Height(), 240);
    // The items still need 240, so the second argument caps the height at 100.
    list->ResizeToFit(INT_MAX, 100);
    EXPECT_EQ(list->Height(), 100);
    list->SetItemCount(0);
    list->ResizeToFit();
    EXPECT_EQ(list->Height(), 0);
}

struct LayoutCase {
    ListLayout layout;
    int lineItemCount;
    Vec2 fourth; // where item 3 lands: items are 100 × 40 in a 400 × 300 list, gaps 10
};

class ListLayoutTest : public ListTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ListLayoutTest, PlacesItems)
{
    list->SetLayout(GetParam().layout);
    // The package sets only the line gap; the row and flow cases also need a column gap of 10.
    list->SetGaps(10, 10);
    list->SetLineItemCount(GetParam().lineItemCount);
    list->SetItemCount(4);
    EXPECT_EQ(list->GetChildAt(3)->Position(), GetParam().fourth);
}

// A line item count of 0 lets the list's size decide where to wrap. Row: 3 × 110 = 330.
// FlowHorizontal: three items take 320 of 400 and a fourth would need 430, so it wraps to y 50;
// with two per line it is second in the second line. FlowVertical: four items take 190 of 300 and
// stay in one column, at 3 × 50 = 150; with three per line it opens the second column at x 110.
INSTANTIATE_TEST_SUITE_P(Layouts, ListLayoutTest,
                         ::testing::Values(LayoutCase{ListLayout::Column, 0, {0, 150}},
                                           LayoutCase{ListLayout::Row, 0, {330, 0}},
                                           LayoutCase{ListLayout::FlowHorizontal, 0, {0, 50}},
                                           LayoutCase{ListLayout::FlowHorizontal, 2, {110, 50}},
                                           LayoutCase{ListLayout::FlowVertical, 0, {0, 150}},
                                           LayoutCase{ListLayout::FlowVertical, 3, {110, 0}}));

} // namespace

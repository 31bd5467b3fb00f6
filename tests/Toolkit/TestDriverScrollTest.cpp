/*
 * Checks that the test driver can scroll nested panes until a row can be clicked. The fixture
 * loads a scrolling panel from JSON with a scrolling list inside it, so a row may be hidden by
 * either pane. The tests ask the driver to bring a row into view, then read both scroll positions
 * and whether a click would reach the row. The driver's answer tells whether anything moved, not
 * whether the row is visible.
 */
#include "Support/StageScope.h"
#include "Toolkit/List.h"
#include "Toolkit/ScrollPane.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Ten rows of 40 with gaps of 10 in a list 150 tall: three rows show at a time. The list
// lies in a panel 200 tall that scrolls too, below a heading 100 tall.
class TestDriverScrollTest : public ::testing::Test {
protected:
    TestDriverScrollTest()
    {
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "p", "components": {
            "Row": {"kind": "button", "size": [100, 40]},
            "Panel": {"size": [400, 200], "overflow": "scroll", "children": [
              {"type": "graph", "name": "heading", "size": [400, 100], "shape": "rect", "color": "#000000"},
              {"type": "list", "name": "rows", "xy": [0, 120], "size": [400, 150], "defaultItem": "Row", "lineGap": 10}]}}})",
                                          "scroll"));
        panel = std::dynamic_pointer_cast<Component>(Packages::CreateObject("p", "Panel"));
        panel->SetName("panel");
        scope.Root().AddChild(panel);
        rows = panel->GetChildAs<List>("rows");
        rows->SetItemCount(10);
    }
    ObjectPtr Row(int index) const { return rows->GetChildAt(index); }

    Testing::StageScope scope;
    ComponentPtr panel;
    std::shared_ptr<List> rows;
};

TEST_F(TestDriverScrollTest, ARowBelowTheViewIsBroughtInAndClicked)
{
    auto& driver = scope.Driver();
    ASSERT_FALSE(driver.CanClick(Row(7))) << "clipped by the list and the panel";
    EXPECT_TRUE(driver.ScrollIntoView(Row(7)));
    ASSERT_TRUE(driver.CanClick(Row(7))) << driver.CanClick(Row(7)).reason;
    ASSERT_TRUE(driver.ClickObject(Row(7)));
    EXPECT_EQ(rows->SelectedIndex(), 7);
    // The list scrolled until its row's middle met its own: 7 * 50 + 20 - 75.
    EXPECT_EQ(rows->GetScrollPane()->PosY(), 295);
    // The list spans y 120 to 270 in a panel that shows 200, so part of it stays hidden until the
    // panel scrolls as well.
    EXPECT_GT(panel->GetScrollPane()->PosY(), 0) << "the panel brought the list up too";
}

TEST_F(TestDriverScrollTest, TheLastRowStopsAtTheEndOfTheContent)
{
    // Centring row 9 would need 9 * 50 + 20 - 75 = 395, but the content is 10 * 40 + 9 * 10 = 490
    // tall and the view 150, so the list stops at 340.
    EXPECT_TRUE(scope.Driver().ScrollIntoView(Row(9)));
    EXPECT_EQ(rows->GetScrollPane()->Position(), rows->GetScrollPane()->MaxPosition());
    EXPECT_TRUE(scope.Driver().CanClick(Row(9))) << scope.Driver().CanClick(Row(9)).reason;
}

TEST_F(TestDriverScrollTest, WhatIsInViewAndWhatScrollsNowhereStayPut)
{
    // Moving the panel's view and back leaves it where it was.
    auto& driver = scope.Driver();
    // True although the list stays at 0, since the panel moved: the row's middle lies at 120 + 20
    // = 140, below the panel's middle of 100. Asked again, nothing is left to move and the answer
    // is false.
    EXPECT_TRUE(driver.ScrollIntoView(Row(0)));
    const Vec2 panelAt = panel->GetScrollPane()->Position();
    EXPECT_EQ(rows->GetScrollPane()->PosY(), 0) << "the first row is as high as the list goes";
    EXPECT_FALSE(driver.ScrollIntoView(Row(0)));
    EXPECT_EQ(panel->GetScrollPane()->Position(), panelAt);
    EXPECT_FALSE(driver.ScrollIntoView(panel)) << "the panel itself lies in no pane";
    EXPECT_FALSE(driver.ScrollIntoView(nullptr));
}

TEST_F(TestDriverScrollTest, APaneNoDragOrWheelMovesIsNotScrolled)
{
    for (auto* pane : {rows->GetScrollPane(), panel->GetScrollPane()}) {
        pane->SetDragEnabled(false);
        pane->SetMouseWheelEnabled(false);
    }
    EXPECT_FALSE(scope.Driver().ScrollIntoView(Row(7)));
    EXPECT_FALSE(scope.Driver().CanClick(Row(7)));
    // The wheel alone is enough.
    rows->GetScrollPane()->SetMouseWheelEnabled(true);
    EXPECT_TRUE(scope.Driver().ScrollIntoView(Row(7)));
    // Only the list got its wheel back, and it reaches the same place as before without any help
    // from the panel.
    EXPECT_EQ(rows->GetScrollPane()->PosY(), 295);
}

} // namespace

/*
 * Checks the boats on the chart of a running game: where they lie, how they sail, and what they
 * show when they explore, are sold or are selected. Orders go through BoatLogic and chart events
 * through Messenger, and the tests then read the marker that the chart window keeps for the boat.
 * Time moves only when a test runs seconds or frames, so a voyage is followed by reading its
 * duration after the order and running that long. Most tests start from the first country's fleet
 * of three, lying at land 1.
 */
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Boat/SailData.h"
#include "Support/ChartScope.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/TextField.h"
#include "UI/Land/UI_Land_BoatItem.h"
#include "UI/Ship/UI_Boat_OperationWindow.h"
#include "UI/UIWindows.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Data::StaticData;
using Logic::Boat::BoatLogic;
using UI::Land::UI_Land_BoatItem;

namespace {

Toolkit::Vec2 Mark(int32_t landId)
{
    auto p = StaticData::LandMgr().GetLandPos(landId);
    return {p.x, p.y};
}

class LandMapBoatsTest : public ::testing::Test {
protected:
    void SetUp() override { chart.StartGame(1); }
    // For boats that are on the chart only, since the marker comes back by reference. Tests that
    // expect none ask BoatItem itself.
    UI_Land_BoatItem& Marker(const std::shared_ptr<Logic::Boat::BoatData>& boat)
    {
        auto* item = chart.Wnd().BoatItem(*boat);
        EXPECT_TRUE(item);
        return *item;
    }
    // An index beyond the fleet throws. The list is read on each call, so after a sale the same
    // index may mean another boat.
    std::shared_ptr<Logic::Boat::BoatData> Boat(size_t i) const { return BoatLogic::CurAllBoatDataList().at(i); }
    Testing::ChartScope chart;
};

TEST(LandMapBoatSerialTest, SerialsShowWithAtLeastTwoDigits)
{
    Testing::ChartScope chart;
    chart.StartGame(1);
    // These boats are made by hand and do not belong to the fleet, which allows chosen serials: 3
    // must be padded to 03, and 12 already has its two digits.
    auto boat = std::make_shared<Logic::Boat::BoatData>(1, 3);
    auto bigger = std::make_shared<Logic::Boat::BoatData>(1, 12);
    // The refresh message is what gives each of them a marker on the chart.
    for (const auto& b : {boat, bigger})
        Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::Broadcast(Common::MessengerEventDef::MAINLAND_REFRESH_BOAT, b);
    EXPECT_EQ(chart.Wnd().BoatItem(*boat)->SerialText()->Text(), "03");
    EXPECT_EQ(chart.Wnd().BoatItem(*bigger)->SerialText()->Text(), "12");
}

TEST_F(LandMapBoatsTest, BoatsLyingAtALandStandInARowBesideItsMark)
{
    ASSERT_EQ(BoatLogic::CurAllBoatDataList().size(), 3u) << "the first country's fleet";
    using UI::Land::UI_LandMap_Wnd;
    Toolkit::Vec2 row = Mark(1) + UI_LandMap_Wnd::m_nDiff + UI_LandMap_Wnd::RowBelow;
    // Three boats stand centred on the mark: one step to the left, in the middle, one step to the
    // right.
    const float offsets[] = {-UI_LandMap_Wnd::RowStep, 0, UI_LandMap_Wnd::RowStep};
    for (size_t i = 0; i < 3; ++i) {
        auto& marker = Marker(Boat(i));
        EXPECT_EQ(marker.Root()->Position(), (Toolkit::Vec2{row.x + offsets[i], row.y})) << i;
        EXPECT_EQ(marker.SerialText()->Text(), fmt::format("{:02d}", Boat(i)->BoatSerial())) << "at least two digits";
        EXPECT_FALSE(marker.Root()->Touchable()) << "boats are picked from the fleet list";
    }
    // A boat that sails leaves the row at its next laying.
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(Boat(0), BoatState::Search, 11));
    // The row is laid out again only here, after the order. The two boats left fill it from the
    // left, so the second moves from the middle to the left place and the third from the right to
    // the middle.
    chart.Wnd().RefreshBoatPostion(1);
    EXPECT_EQ(Marker(Boat(1)).Root()->Position(), (Toolkit::Vec2{row.x - UI_LandMap_Wnd::RowStep, row.y}));
    EXPECT_EQ(Marker(Boat(2)).Root()->Position(), (Toolkit::Vec2{row.x, row.y}));
}

TEST_F(LandMapBoatsTest, ABoatFollowsItsVoyageFacingItsHeadingAndExploresOnArrival)
{
    auto boat = Boat(0);
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Search, 11));
    auto& marker = Marker(boat);
    ASSERT_TRUE(marker.IsSail());
    ASSERT_EQ(marker.SailList().size(), 1u);
    // The sign of the x scale gives the heading: positive for east, negative when the icon is
    // mirrored for west.
    EXPECT_FLOAT_EQ(marker.Icon()->Scale().x, UI_Land_BoatItem::IconScale) << "sailing east";
    float voyage = boat->CurWorkData()->DurationTime();
    chart.RunSeconds(voyage / 2);
    // Where the voyage's own timer has it, on the route.
    float progress = boat->CustomTimer().Progress();
    EXPECT_NEAR(progress, 0.5f, 0.02f);
    // The expected point comes from the timer's actual progress and not from exactly one half, so
    // a voyage that is a frame ahead or behind still compares well.
    Toolkit::Vec2 expected = marker.SailList()[0].PointAt(progress, false);
    EXPECT_NEAR(marker.Root()->Position().x, expected.x, 0.5f);
    EXPECT_NEAR(marker.Root()->Position().y, expected.y, 0.5f);
    // Half a second more than the remaining half, so that the arrival is surely handled within it.
    chart.RunSeconds(voyage / 2 + 0.5f);
    EXPECT_FALSE(marker.IsSail());
    EXPECT_EQ(marker.Index(), 1);
    // A boat alone at a land stands in the middle place with no offset, unlike the first of two or
    // three, which stands one step to the left.
    EXPECT_EQ(marker.Root()->Position(), Mark(11) + UI::Land::UI_LandMap_Wnd::m_nDiff + UI::Land::UI_LandMap_Wnd::RowBelow) << "in the row at its new land";
    EXPECT_TRUE(marker.Progress()->Visible()) << "exploring";
    chart.RunSeconds(1.5f);
    EXPECT_GT(marker.TipsShown(), 0u) << "a month's exploring rises beside it";
}

// The land's name stays readable under the boats lying there: their numbers and the tips a
// month's exploring floats never cover its plate, on any frame of the tip's rise.
TEST_F(LandMapBoatsTest, ExploringTipsAndBoatNumbersStayClearOfTheLandsName)
{
    std::vector<std::shared_ptr<Logic::Boat::BoatData>> boats{Boat(0), Boat(1)};
    for (const auto& boat : boats)
        ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Search, 11));
    // Both boats leave the same land for the same target, so the first one's duration is used for
    // both. The loop then asserts that neither is still sailing.
    chart.RunSeconds(boats[0]->CurWorkData()->DurationTime() + 0.5f);
    auto plate = chart.ui.Driver().Find("LandMap.LandMap_Wnd.LandPage.11.Land_11.plate");
    ASSERT_TRUE(plate);
    // The plate's place is taken once, before the frames run, so it holds only while the chart
    // does not scroll.
    const Toolkit::Rect name = plate->GlobalRect();
    size_t tipFrames = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        chart.RunFrames(1);
        for (const auto& boat : boats) {
            auto& marker = Marker(boat);
            ASSERT_FALSE(marker.IsSail());
            EXPECT_TRUE(marker.SerialText()->GlobalRect().Intersect(name).Empty()) << "the number, frame " << frame;
            const auto* root = marker.Root()->AsComponent();
            ASSERT_TRUE(root);
            for (const auto& child : root->Children()) {
                const auto* tip = child->AsComponent();
                // Tips are recognised by their make-up: a child component with a title that is
                // visible and not empty. Other children are passed over.
                auto title = tip ? tip->GetChildAs<Toolkit::TextField>("title") : nullptr;
                if (!title || !title->IsVisibleInTree() || title->Text().empty())
                    continue;
                ++tipFrames;
                EXPECT_TRUE(title->GlobalRect().Intersect(name).Empty()) << title->Text() << ", frame " << frame;
            }
        }
    }
    // Without this count the test would pass with no tip shown at all, since the overlap check
    // would never have run.
    EXPECT_GT(tipFrames, 60u) << "both boats' monthly tips were seen rising";
}

TEST_F(LandMapBoatsTest, ABoatSailingWestIsMirroredAndAReplanFinishesTheSegmentFirst)
{
    auto boat = Boat(1);
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Free, 12));
    auto& marker = Marker(boat);
    EXPECT_FLOAT_EQ(marker.Icon()->Scale().x, -UI_Land_BoatItem::IconScale) << "land 12 lies west of home";
    // Only x is negated; a negative y scale would turn the boat upside down.
    EXPECT_FLOAT_EQ(marker.Icon()->Scale().y, UI_Land_BoatItem::IconScale);
    chart.RunSeconds(2);
    Toolkit::Vec2 before = marker.Root()->Position();
    // A new order on the way: the boat turns at the end of the leg it is on.
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Search, 11));
    chart.RunFrames(1);
    // One frame after the new order the boat may have moved only a little. Starting the new route
    // from anywhere but its present place would show as a larger step.
    EXPECT_LT((marker.Root()->Position() - before).Length(), 15.0f) << "no jump";
    chart.RunSeconds(1);
    EXPECT_GT(marker.Root()->Position().x, Mark(1).x - 400) << "still on the way west";
    // Read after the new order, so it belongs to the new voyage. About a second of that has
    // already passed, so running the full duration goes beyond the arrival.
    float left = boat->CurWorkData()->DurationTime();
    chart.RunSeconds(left);
    EXPECT_FALSE(marker.IsSail());
    EXPECT_EQ(boat->DelongLandId(), 11);
    EXPECT_EQ(marker.Root()->Position(), Mark(11) + UI::Land::UI_LandMap_Wnd::m_nDiff + UI::Land::UI_LandMap_Wnd::RowBelow);
}

TEST_F(LandMapBoatsTest, APlannedRouteIsDrawnLegByLegAndCleared)
{
    auto sail = std::make_shared<Logic::Boat::SailData>(1, 13);
    ASSERT_TRUE(sail->HasRoute());
    // The route must have several legs, or the next check could not tell one line per leg from one
    // line per route.
    ASSERT_GT(sail->SailList().size(), 1u);
    Common::Messenger<std::shared_ptr<Logic::Boat::SailData>>::Broadcast(Common::MessengerEventDef::LAND_DRAW_LINE, sail);
    EXPECT_EQ(chart.Wnd().LineCount(), sail->SailList().size());
    Common::Messenger<std::shared_ptr<Logic::Boat::SailData>>::Broadcast(Common::MessengerEventDef::LAND_DRAW_LINE,
                                                                         std::make_shared<Logic::Boat::SailData>(1, 11));
    // The route to land 11 has a single leg. Had its line been added to the old ones, there would
    // be three or more.
    EXPECT_EQ(chart.Wnd().LineCount(), 1u) << "a new route replaces the old";
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::LAND_CLEAR_LINE);
    EXPECT_EQ(chart.Wnd().LineCount(), 0u);
}

TEST_F(LandMapBoatsTest, ASoldBoatLeavesTheChartAndAnUnknownOneIsOnlyLogged)
{
    auto boat = Boat(2);
    ASSERT_TRUE(BoatLogic::OnSellBoatEvent(boat));
    EXPECT_FALSE(chart.Wnd().BoatItem(*boat));
    // Three boats less the sold one: the others keep their markers.
    EXPECT_EQ(chart.Wnd().BoatItems().size(), 2u);
    // The capture has to exist before the message is sent, or the error would not be recorded.
    Engine::LogCapture log;
    // No marker was ever made for this boat, so the chart has nothing to sail. Only the start of
    // the logged text is compared, as the message goes on after it.
    auto stranger = std::make_shared<Logic::Boat::BoatData>(1, 42);
    Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::Broadcast(Common::MessengerEventDef::LAND_BOAT_SAIL, stranger);
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Error, "UI_LandMap_Wnd OnShowBoatOperateUI BoatItem is null, "));
}

TEST_F(LandMapBoatsTest, SelectingABoatMovesTheViewToItThenAsksForItsOrders)
{
    auto boat = Boat(0);
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Search, 11));
    chart.RunSeconds(boat->CurWorkData()->DurationTime() + 0.5f);
    // The view is first moved to another land, so that selecting the boat leaves it a distance to
    // travel.
    chart.map->CentreOn(Mark(41));
    Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::Broadcast(Common::MessengerEventDef::LAND_BOAT_SELECT, boat);
    // The message is handled at once: before any frame runs, the boat is selected and the view is
    // on its way.
    EXPECT_TRUE(Marker(boat).IsSelected());
    EXPECT_TRUE(chart.Wnd().IsScroll());
    chart.RunFrames(40);
    EXPECT_FALSE(chart.Wnd().IsScroll());
    // The boat in the middle, as near as the page's edge allows.
    auto* pane = chart.Wnd().Scroll();
    // The pane's position is its top left corner, so half the view is taken off. With a view 800
    // wide, a boat at x 1000 gives 600, but one at 300 gives -100, which is clamped to 0.
    Toolkit::Vec2 wanted = Marker(boat).Root()->Position() - pane->ViewSize() * 0.5f;
    Toolkit::Vec2 reachable{std::clamp(wanted.x, 0.0f, pane->MaxPosition().x), std::clamp(wanted.y, 0.0f, pane->MaxPosition().y)};
    EXPECT_LT((pane->Position() - reachable).Length(), 1.0f);
    const auto& windows = UI::UIWindows::WindowList();
    // A window counts only if it is of this type and also showing, so being in the list is not
    // enough.
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const Toolkit::WindowPtr& window) {
        return dynamic_cast<UI::Ship::UI_Boat_OperationWindow*>(window.get()) && window->IsShowing();
    })) << "the boat's popup is open";
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::BOAT_SELECT_CANCEL);
    EXPECT_FALSE(Marker(boat).IsSelected());
}

} // namespace

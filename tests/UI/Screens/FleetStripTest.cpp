/*
 * Checks the strip of fleet slots on the main screen: how many slots it has, what a slot shows,
 * what a touch does and how the page buttons scroll it. The tests change the fleet through
 * BoatLogic and BoatData and then read the strip without refreshing it themselves, so they also
 * cover the events that keep it up to date. Selections are observed through a listener on
 * LAND_BOAT_SELECT, which the fixture adds after the game has started and removes again in
 * TearDown.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Land/LandDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Land/LandLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ScrollPane.h"
#include "UI/Land/UI_LandMap_Wnd.h"
#include "UI/Land/UI_Land_BoatItem.h"
#include "UI/Land/UI_Land_Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Boat::BoatData;
using Logic::Boat::BoatLogic;

namespace {

// Path of the strip's list; slot paths are built from it by index.
const std::string kStrip = "view_home.dock.BoatDetailPage.list";

// Records the boats announced as selected, in order, next to the running game.
class FleetStripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        play.StartGame("mode2", "regime3");
        // Added after the start of the game, so a selection made while starting would not be
        // recorded.
        Common::Messenger<std::shared_ptr<BoatData>>::AddListener(MessengerEventDef::LAND_BOAT_SELECT, m_Select);
    }
    void TearDown() override
    {
        // The messenger is static and the callback captures this fixture, so it must be taken off
        // before the fixture is destroyed. TearDown runs after a failed assertion too.
        Common::Messenger<std::shared_ptr<BoatData>>::RemoveListener(MessengerEventDef::LAND_BOAT_SELECT, m_Select);
    }
    std::string Slot(int i) { return kStrip + ".[" + std::to_string(i) + "]"; }
    // A strip missing from the tree counts as 0 slots instead of dereferencing null.
    int Slots() { return play.Tree().Find(kStrip) ? std::dynamic_pointer_cast<Toolkit::Component>(play.Tree().Find(kStrip))->ChildCount() : 0; }
    // Gives the page of the slot's controller: 1 with a boat, 0 for an empty slot.
    int HasBoat(int i)
    {
        return std::dynamic_pointer_cast<Toolkit::Component>(play.Tree().Find(Slot(i)))->GetController("hasCtrl")->SelectedIndex();
    }

    Testing::PlayScope play;
    std::vector<std::shared_ptr<BoatData>> selected;
    // A member rather than a temporary, because adding and removing need the same callback.
    Common::Callback<std::shared_ptr<BoatData>> m_Select = [this](std::shared_ptr<BoatData> boat) { selected.push_back(boat); };
};

} // namespace

TEST_F(FleetStripTest, AtLeastFiveSlotsAndOnePerBoatBeyond)
{
    // Three boats are fewer than five, so the strip is padded with two empty slots.
    ASSERT_EQ(BoatLogic::CurAllBoatDataList().size(), 3u);
    EXPECT_EQ(Slots(), 5);
    EXPECT_EQ((std::vector<int>{HasBoat(0), HasBoat(1), HasBoat(2), HasBoat(3), HasBoat(4)}), (std::vector<int>{1, 1, 1, 0, 0}));
    // The limit is raised first, to make room for the four boats added next.
    BoatLogic::IncreaseBoatLimitNum(10);
    for (int i = 0; i < 4; ++i)
        BoatLogic::AddNewBoat(std::make_shared<BoatData>(1, 100 + i));
    // 3 + 4 = 7 boats are more than the five slots, so the count now follows the fleet.
    EXPECT_EQ(Slots(), 7) << "refilled on MAINLAND_REFRESH_BOAT";
    EXPECT_EQ(HasBoat(6), 1);
}

TEST_F(FleetStripTest, ASlotShowsItsBoatsNameFireAndDestination)
{
    auto boat = BoatLogic::CurAllBoatDataList().front();
    const auto* home = Data::StaticData::LandMgr().GetLandById(Logic::Land::LandLogic::CurMainLandId());
    EXPECT_EQ(play.Text(Slot(0) + ".target"), "→" + home->Name()) << "no task: the home land";
    // The title is the slot's two-digit number, counted from 1, followed by the name of the boat's
    // type.
    EXPECT_EQ(play.Text(Slot(0) + ".boat.title"), "01" + boat->CurBoatInfo()->Name());
    EXPECT_FALSE(play.Tree().Find(Slot(0) + ".fire")->InternalVisible()) << "no cannons, no fire figure";
    EXPECT_FALSE(play.Tree().Find(Slot(0) + ".n41")->InternalVisible());
    // Cannons carried as goods give the boat its fire. The slot is read again without reopening
    // anything, so it has to follow the change by itself.
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 60.0f, 2));
    ASSERT_GT(boat->GetBoatFireValue(), 0);
    EXPECT_TRUE(play.Tree().Find(Slot(0) + ".fire")->InternalVisible()) << "on BOAT_CHANGE_FIRE";
    EXPECT_EQ(play.Text(Slot(0) + ".fire"), std::to_string(boat->GetBoatFireValue()));
}

TEST_F(FleetStripTest, TouchingABoatSelectsItOnTheMapButNotOneInBattle)
{
    // The view far from the boat, so that the map's move to it takes some frames.
    auto* map = UI::Land::UI_Land_Map::Instance();
    ASSERT_TRUE(map && map->LandWnd());
    Toolkit::Vec2 boat = map->LandWnd()->BoatItem(*BoatLogic::CurAllBoatDataList()[1])->Root()->Position();
    // Moves the view 2000 sideways from the boat, to the left for a boat beyond 3000 and to the
    // right otherwise: x = 3500 centres on 1500, x = 1000 on 3000.
    map->CentreOn(boat + Toolkit::Vec2{boat.x > 3000 ? -2000.0f : 2000.0f, 0});
    ASSERT_TRUE(play.Click(Slot(1)));
    ASSERT_EQ(selected.size(), 1u);
    // Compares the pointers, so it has to be the very boat of the fleet list and not an equal one.
    EXPECT_EQ(selected[0], BoatLogic::CurAllBoatDataList()[1]);
    ASSERT_TRUE(play.Has("BoatOperationWindow") == false) << "the map opens the boat's popup, not the strip";

    auto fighting = BoatLogic::CurAllBoatDataList()[2];
    // Changed while the strip is on screen; the slot's controller must switch without a refill.
    fighting->ChangeBoatState(Common::BoatState::Fight);
    auto slot = std::dynamic_pointer_cast<Toolkit::Component>(play.Tree().Find(Slot(2)));
    EXPECT_EQ(slot->GetController("disableCtrl")->SelectedIndex(), 1) << "on LAND_BOAT_STATE";
    EXPECT_TRUE(play.Tree().Find(Slot(2) + ".fightText")->IsVisibleInTree());
    // The click itself still goes through. The refusal shows in the tip, in the unchanged number
    // of announced selections and in the list keeping slot 1 chosen.
    ASSERT_TRUE(play.Click(Slot(2)));
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(play.Text("FadeWindow.tips"), "该船正在战斗，无法接受命令");
    EXPECT_EQ(std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find(kStrip))->SelectedIndex(), 1) << "not chosen";
    fighting->ChangeBoatState(Common::BoatState::Free);
}

TEST_F(FleetStripTest, AnEmptySlotCannotBeChosen)
{
    // Goes to the driver directly because a refused click is the expected result here.
    EXPECT_FALSE(play.Driver().Click(Slot(4)).ok);
    EXPECT_TRUE(selected.empty());
    // -1 stands for no selection.
    EXPECT_EQ(std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find(kStrip))->SelectedIndex(), -1);
}

TEST_F(FleetStripTest, ThePageButtonsShowOnlyWithBoatsOutOfViewAndMoveTheStripASlotAtATime)
{
    const std::string page = "view_home.dock.BoatDetailPage.";
    // Both helpers look the button up on every call and so report its present state.
    auto visible = [&](const char* name) { return play.Tree().Find(page + name)->IsVisibleInTree(); };
    auto enabled = [&](const char* name) { return play.Tree().Find(page + name)->Enabled(); };
    EXPECT_FALSE(visible("prevBtn")) << "five slots fit";
    EXPECT_FALSE(visible("nextBtn"));

    BoatLogic::IncreaseBoatLimitNum(10);
    for (int i = 0; i < 4; ++i)
        BoatLogic::AddNewBoat(std::make_shared<BoatData>(1, 100 + i));
    // Five slots fit, so two are now out of view and the buttons have something to do.
    ASSERT_EQ(Slots(), 7);
    auto* pane = std::dynamic_pointer_cast<Toolkit::Component>(play.Tree().Find(kStrip))->GetScrollPane();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(visible("prevBtn") && visible("nextBtn"));
    EXPECT_FALSE(enabled("prevBtn")) << "nothing before the first slot";
    EXPECT_TRUE(enabled("nextBtn"));

    // One step is a slot's width plus the gap, so a page ends on a slot's edge.
    float step = play.Tree().Find(Slot(0))->Width() + std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find(kStrip))->ColumnGap();
    ASSERT_TRUE(play.Click(page + "nextBtn"));
    EXPECT_FLOAT_EQ(pane->PosX(), step);
    EXPECT_TRUE(enabled("prevBtn"));
    // The second press is held at the farthest position. With a step of 110 and a farthest
    // position of 200, say, the strip goes to 110 and then to 200, not 220.
    ASSERT_TRUE(play.Click(page + "nextBtn"));
    EXPECT_FLOAT_EQ(pane->PosX(), pane->MaxPosition().x) << "stops at the last slot";
    EXPECT_FALSE(enabled("nextBtn"));
    // From the end the strip returns to the nearest slot edge before it, in that example 110, and
    // not to the end minus a full step, 90.
    ASSERT_TRUE(play.Click(page + "prevBtn"));
    EXPECT_FLOAT_EQ(pane->PosX(), step) << "back onto a slot's edge";
    EXPECT_TRUE(enabled("nextBtn"));
}

/*
 * Checks the shipyard window: which boat type it opens on, ordering within the fleet limit and the
 * purse, cancelling with a refund, the hints for an idle queue and for locked types, and its size
 * on squarer screens. Orders go through the window's own buttons, while the outcome is read from
 * the queue in BoatLogic, the purse in PlayerLogic and the window's list of queue items. That list
 * can briefly lag behind the queue, because a cancelled item stays until its transition ends.
 * Tests that need a particular purse set it before ordering.
 */
#include "Logic/Boat/BoatBaseData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BuildingBoatData.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"
#include "UI/CostText.h"
#include "UI/Ship/BoatUnlockHint.h"
#include "UI/Ship/UI_BuildBoat_Window.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Boat::BoatLogic;
using Logic::Player::PlayerLogic;

namespace {

// Ends with the dot, ready for a child's name.
const std::string kYard = "BuildBoatWindow.";

// Starts a game but leaves the window closed, so a test can change unlocks or coin before opening
// it.
class ShipyardTest : public ::testing::Test {
protected:
    void SetUp() override { play.StartGame("mode2", "regime3"); }
    // Opens through the main screen's button, as a player does, and returns once the close button
    // is shown.
    void Open()
    {
        ASSERT_TRUE(play.Click("view_home.BoatBtn"));
        ASSERT_TRUE(play.RunUntilShown(kYard + "closeBtn"));
    }
    // Null when the window is not in the tree; the pointer is not owned and should not be kept
    // beyond the window.
    UI::Ship::UI_BuildBoat_Window* Window()
    {
        return dynamic_cast<UI::Ship::UI_BuildBoat_Window*>(play.Tree().Find("BuildBoatWindow").get());
    }
    // The catalogue item of the boat type, by its index.
    std::string TypeItem(int32_t boatId)
    {
        // The position in the catalogue is searched for by id. An unknown id gives a path without
        // an index, not the path of another type.
        const auto& catalogue = BoatLogic::AllBoatTypeBaseList();
        for (size_t i = 0; i < catalogue.size(); ++i)
            if (catalogue[i]->CurBoatId() == boatId)
                return kYard + "boatList.[" + std::to_string(i) + "]";
        return kYard + "boatList.<none>";
    }
    // Only the two clicks are asserted. An order the shipyard refuses still passes here, so
    // callers check the queue, the purse or the tip.
    void Build(int32_t boatId)
    {
        ASSERT_TRUE(play.Click(TypeItem(boatId)));
        ASSERT_TRUE(play.Click(kYard + "buildBtn"));
    }
    Testing::PlayScope play;
};

} // namespace

TEST_F(ShipyardTest, OpensOnTheBuildableTypeWithTheHighestId)
{
    // Done before opening, since the window picks its first selection as it opens.
    BoatLogic::UnlockBoat(4);
    Open();
    ASSERT_TRUE(Window()->CurSelectBoatData());
    EXPECT_EQ(Window()->CurSelectBoatData()->CurBoatId(), 4);
    EXPECT_EQ(play.Text(kYard + "cost"), std::to_string(Window()->CurSelectBoatData()->CurBoatInfo()->Price()));
    // Type 5 has not been unlocked, so it can be looked at but not ordered.
    ASSERT_TRUE(play.Click(TypeItem(5)));
    EXPECT_FALSE(play.Tree().Find(kYard + "buildBtn")->Visible()) << "a locked type cannot be built";
    EXPECT_TRUE(play.Tree().Find(TypeItem(5) + ".lockIcon")->IsVisibleInTree());
}

TEST_F(ShipyardTest, BuildsWithinTheLimitAndTheCoin)
{
    PlayerLogic::OnAddCoinEvent(100000);
    Open();
    uint64_t coin = PlayerLogic::CurCoin();
    // The orders that still fit: a limit of 5 with 3 boats would leave 2.
    const int room = BoatLogic::BoatNumMax() - static_cast<int>(BoatLogic::CurAllBoatDataList().size());
    for (int i = 0; i < room; ++i)
        Build(1);
    EXPECT_EQ(BoatLogic::AllBuildingBoatList().size(), static_cast<size_t>(room));
    EXPECT_EQ(Window()->BuildBoatList().size(), static_cast<size_t>(room)) << "one queue item per order";
    // The first catalogue entry is taken as type 1, the type ordered above.
    coin -= static_cast<uint64_t>(room) * static_cast<uint64_t>(BoatLogic::AllBoatTypeBaseList()[0]->CurBoatInfo()->Price());
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
    // No boat need have been delivered yet: orders in the queue count towards the limit as well.
    // The refused one must neither join the queue nor cost anything.
    Build(1);
    EXPECT_EQ(play.Text("FadeWindow.tips"), "船只数量已达上限");
    EXPECT_EQ(BoatLogic::AllBuildingBoatList().size(), static_cast<size_t>(room));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
}

TEST_F(ShipyardTest, WithoutTheCoinNothingIsQueued)
{
    // Exactly nothing is left, so even the cheapest type is out of reach.
    PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
    Open();
    Build(1);
    EXPECT_EQ(play.Text("FadeWindow.tips"), "金币不足");
    EXPECT_TRUE(BoatLogic::AllBuildingBoatList().empty());
    // Still 0: a refused order may not take the unsigned balance below zero, where it would wrap
    // to a huge number.
    EXPECT_EQ(PlayerLogic::CurCoin(), 0u);
}

// A queued order is refunded once when cancelled; the running one goes on.
TEST_F(ShipyardTest, CancellingAQueuedOrderRefundsItOnceAndLeavesTheRunningBuild)
{
    PlayerLogic::OnAddCoinEvent(100000);
    Open();
    // The first order starts building at once and the second waits behind it.
    Build(1);
    Build(2);
    ASSERT_EQ(BoatLogic::AllBuildingBoatList().size(), 2u);
    // Copied, so the running order can be recognised after the queue has changed.
    auto running = BoatLogic::AllBuildingBoatList()[0];
    const uint64_t coin = PlayerLogic::CurCoin();
    // Read before cancelling, while the order is still at index 1 of the queue.
    const uint64_t refund = BoatLogic::AllBuildingBoatList()[1]->CostPrice();
    ASSERT_TRUE(play.Click(kYard + "buildingList.[1].buildBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + refund);
    EXPECT_EQ(BoatLogic::AllBuildingBoatList(), std::vector{running});
    EXPECT_TRUE(running->IsBuilding());
    // The item is still in the window while its transition plays, but its button no longer takes a
    // click.
    EXPECT_FALSE(play.Driver().Click(kYard + "buildingList.[1].buildBtn").ok) << "disabled once pressed";
    // Calls the handler past the disabled button. The window's list still has the item although
    // the queue has lost it, and that must not pay a second time.
    Window()->OnCancelBuildingEvent(*Window()->BuildBoatList()[1]);
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + refund) << "a second press refunds nothing";
    // Lets the transition finish; only then does the item leave the list.
    play.Driver().RunFrames(30);
    EXPECT_EQ(Window()->BuildBoatList().size(), 1u) << "gone once its transition ended";
    EXPECT_FALSE(play.Has(kYard + "buildingList.[1]"));
}

TEST_F(ShipyardTest, CancellingAnOrderThatIsNoLongerQueuedRefundsNothing)
{
    PlayerLogic::OnAddCoinEvent(100000);
    Open();
    Build(1);
    // The pointer is needed to take this very order out of the queue.
    auto entry = BoatLogic::AllBuildingBoatList()[0];
    // Delivered (or taken off) behind the window's back.
    ASSERT_TRUE(BoatLogic::RemoveBuildBoatEvent(entry));
    // Read after the removal, so only the effect of the click is measured.
    const uint64_t coin = PlayerLogic::CurCoin();
    // The window still shows the item. Its button must notice that the order is gone from the
    // queue and pay nothing.
    ASSERT_TRUE(play.Click(kYard + "buildingList.[0].buildBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
}

TEST_F(ShipyardTest, AnEmptyQueueSaysSoUntilABoatIsOrderedAndAgainOnceItIsCancelled)
{
    PlayerLogic::OnAddCoinEvent(100000);
    Open();
    const std::string hint = kYard + "queueEmpty";
    EXPECT_TRUE(play.Tree().Find(hint)->IsVisibleInTree());
    EXPECT_EQ(play.Text(hint), "队列空闲：选好船型后点「建造」");
    // The hint has to go as soon as the order is placed; no frame is run in between.
    Build(1);
    EXPECT_FALSE(play.Tree().Find(hint)->IsVisibleInTree());
    ASSERT_TRUE(play.Click(kYard + "buildingList.[0].buildBtn"));
    // Checked after the cancelled item's transition has had time to end.
    play.Driver().RunFrames(30);
    EXPECT_TRUE(play.Tree().Find(hint)->IsVisibleInTree());
}

// The cost the purse cannot pay is told apart before the build button answers "Coin_Less",
// and follows the purse while the window is open.
TEST_F(ShipyardTest, ACostBeyondThePurseShowsInTheWarningColour)
{
    PlayerLogic::OnAddCoinEvent(100000);
    Open();
    auto cost = std::dynamic_pointer_cast<Toolkit::TextField>(play.Tree().Find(kYard + "cost"));
    ASSERT_TRUE(cost);
    // The normal colour is taken from the window itself and only has to differ from the warning
    // colour.
    const auto covered = cost->TextColor();
    ASSERT_NE(covered, UI::CostText::kShortColor);
    const uint64_t price = Window()->CurSelectBoatData()->CurBoatInfo()->Price();
    // No item is clicked after this: the colour must follow the purse by itself.
    PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
    EXPECT_EQ(cost->TextColor(), UI::CostText::kShortColor) << "an empty purse";
    // Enough for one boat but not for two. With a price of 1800 the purse holds 2700, and 900
    // after the order, which is short of a second one.
    PlayerLogic::OnAddCoinEvent(price + price / 2);
    EXPECT_EQ(cost->TextColor(), covered) << "one boat is covered";
    ASSERT_TRUE(play.Click(kYard + "buildBtn"));
    EXPECT_EQ(cost->TextColor(), UI::CostText::kShortColor) << "a second one is not";
    // The refund brings the purse back to one and a half prices.
    ASSERT_TRUE(play.Click(kYard + "buildingList.[0].buildBtn"));
    EXPECT_EQ(cost->TextColor(), covered) << "the refund covers it again";
}

TEST(ShipyardCostTest, WithoutTheShipyardBuffTheTablePrice)
{
    // Without the buff the price passes through unchanged.
    EXPECT_EQ(UI::Ship::UI_BuildBoat_Window::BuildingBoatCoinBuff(1800), 1800u);
    // The cost is unsigned, so a negative price is raised to 0 instead of wrapping to a huge cost.
    EXPECT_EQ(UI::Ship::UI_BuildBoat_Window::BuildingBoatCoinBuff(-5), 0u) << "never a negative cost";
}

// A locked type says how it can be had where the build button would be: the research that
// grants its plans, or the kind of dealing abroad (every type of the default world has one).
TEST_F(ShipyardTest, ALockedTypeSaysHowItCanBeHadInsteadOfOfferingTheBuildButton)
{
    Open();
    const std::string hint = kYard + "lockHint";
    ASSERT_TRUE(play.Has(hint));
    // A locked type and the exact hint it must show.
    struct Case {
        int32_t boatId;
        const char* text;
    };
    // Both types depend on a research project, and the hint names the one that grants the plans.
    for (const Case c : {Case{4, "未解锁：完成研究「三桅战舰图纸」后可建造"}, Case{6, "未解锁：完成研究「探险家协会」后可建造"}}) {
        ASSERT_TRUE(play.Click(TypeItem(c.boatId)));
        EXPECT_TRUE(play.Tree().Find(hint)->IsVisibleInTree()) << c.boatId;
        EXPECT_EQ(play.Text(hint), c.text);
        EXPECT_FALSE(play.Tree().Find(kYard + "buildBtn")->IsVisibleInTree()) << c.boatId;
    }
    // Type 3 can be built from the start, so hint and button change places.
    ASSERT_TRUE(play.Click(TypeItem(3)));
    EXPECT_FALSE(play.Tree().Find(hint)->IsVisibleInTree()) << "a buildable type offers the button";
    EXPECT_TRUE(play.Tree().Find(kYard + "buildBtn")->IsVisibleInTree());
    // The natives' boats come from dealing with their lands; which land is not told.
    EXPECT_EQ(UI::Ship::BoatUnlockHint(8), "未解锁：租借海外之地可获图纸");
    // The same text as for type 8, since the hint tells the kind of dealing and not the land.
    EXPECT_EQ(UI::Ship::BoatUnlockHint(9), "未解锁：租借海外之地可获图纸");
    // An id outside the catalogue gets a general text rather than an empty hint.
    EXPECT_EQ(UI::Ship::BoatUnlockHint(99), "未解锁：暂无获得途径");
}

// A window in the middle of the screen grows into the spare height of a squarer screen
// (within 96 % of its width), stays centred on it and answers clicks there.
TEST(ShipyardShapeTest, OnASquarerScreenTheShipyardGrowsCentredAndStillBuilds)
{
    // A screen size and the scale the window should reach on it.
    struct Shape {
        float width, height, scale;
    };
    // Comes to about 1.116, the point where the width stops further growth. Both squarer screens
    // reach it, while 1280x720 has no spare height and stays at 1.
    const float widest = 0.96f * 2208 / 1900;
    for (const Shape shape : {Shape{1280, 720, 1}, Shape{1024, 768, widest}, Shape{1280, 1024, widest}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // A new game for every shape, so neither the screen size nor the queue carries over.
        Testing::PlayScope play;
        play.StartGame("mode2", "regime3");
        // Resized before the window opens, so the window is laid out for the new shape.
        play.Stage().SetScreenSize({shape.width, shape.height});
        ASSERT_TRUE(play.Click("view_home.BoatBtn"));
        ASSERT_TRUE(play.RunUntilShown(kYard + "closeBtn"));
        auto window = play.Tree().Find("BuildBoatWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_NEAR(window->Scale().x, shape.scale, 1e-3);
        const Toolkit::Vec2 stage = play.Stage().Size();
        const Toolkit::Rect box = window->GlobalRect();
        // The left margin equals the right one, within one unit for rounding; the next check does
        // the same for top and bottom.
        EXPECT_NEAR(box.x, stage.x - box.Right(), 1) << "centred";
        EXPECT_NEAR(box.y, stage.y - box.Bottom(), 1);
        // Equal margins could also both be negative, so this makes sure the window lies within the
        // screen.
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        // Counted beforehand, so the check is that exactly one order was added.
        const size_t queued = BoatLogic::AllBuildingBoatList().size();
        // Clicking after the resize shows that touches land where the enlarged window is drawn.
        ASSERT_TRUE(play.Click(kYard + "boatList.[0]")) << "the cheapest, within the purse";
        ASSERT_TRUE(play.Click(kYard + "buildBtn"));
        EXPECT_EQ(BoatLogic::AllBuildingBoatList().size(), queued + 1);
        ASSERT_TRUE(play.Click(kYard + "closeBtn"));
    }
}

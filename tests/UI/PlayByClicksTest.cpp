/*
 * Plays one long session from the start of a game: explore a land, trade with it, build a boat,
 * arm it and sell it. Clicks drive the game through PlayScope, while the logic classes are read
 * for the expected texts, money and boat states. The stages depend on each other, since exploring
 * unlocks the product that is traded, the trade pays for the boat, and that boat is then armed and
 * sold. A messenger listener keeps the latest route drawn, so that it can be checked before the
 * order is confirmed.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Land/LandInfo.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/PlayScope.h"
#include "Logic/Boat/GoodsData.h"
#include "UI/Ship/UI_Boat_Item.h"
#include "UI/Ship/UI_Boat_OperationSpecifyWindow.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Boat::BoatData;
using Logic::Boat::BoatLogic;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;

namespace {

// Rows are addressed by adding an index in brackets, so kStrip + "[0]" is the first boat's row.
const std::string kStrip = "view_home.dock.BoatDetailPage.list.";
const std::string kOrders = "OperateionWindow.";

// The whole game by clicks: the player's part is clicks through real hit-testing only;
// the test reads the game to know when to click next and what the screens should say.
class PlayByClicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback is kept in a member so that TearDown can hand the same one to
        // RemoveListener. It captures this, so it must not stay registered after the fixture has
        // gone.
        Common::Messenger<std::shared_ptr<Logic::Boat::SailData>>::AddListener(MessengerEventDef::LAND_DRAW_LINE, m_Line);
    }
    void TearDown() override
    {
        Common::Messenger<std::shared_ptr<Logic::Boat::SailData>>::RemoveListener(MessengerEventDef::LAND_DRAW_LINE, m_Line);
    }

    std::string Money() { return play.Text("view_home.money"); }
    // The order window's land item of that name, by its index.
    std::string LandItem(const std::string& landName)
    {
        // Rows are tried from 0 until an index is missing, and the first matching title wins. With
        // no match the returned path carries the land's name, so the result is never empty.
        for (int i = 0; play.Has(kOrders + "list.[" + std::to_string(i) + "]"); ++i)
            if (play.Text(kOrders + "list.[" + std::to_string(i) + "].title") == landName)
                return kOrders + "list.[" + std::to_string(i) + "]";
        return kOrders + "list.<" + landName + " not offered>";
    }
    static std::shared_ptr<Logic::Land::LandData> LandNamed(const std::string& name)
    {
        // Lands without info are passed over, because their name could not be read. The result is
        // null when no land has the name.
        for (const auto& land : LandLogic::AllLandData())
            if (land->CurLandInfo() && land->CurLandInfo()->Name() == name)
                return land;
        return nullptr;
    }

    Testing::PlayScope play;
    std::shared_ptr<Logic::Boat::SailData> drawn;
    // Each message replaces the route before it, so drawn holds the latest one and stays null
    // until a first route arrives.
    Common::Callback<std::shared_ptr<Logic::Boat::SailData>> m_Line = [this](std::shared_ptr<Logic::Boat::SailData> sail) {
        drawn = std::move(sail);
    };
};

} // namespace

TEST_F(PlayByClicksTest, ExploreTradeBuildArmAndSellByClicks)
{
    play.StartGame("mode2", "regime3");
    ASSERT_EQ(LandLogic::CurMainLandId(), 3);
    // coin is the baseline for the money checks and is read again before each later stage that
    // earns or spends.
    uint64_t coin = PlayerLogic::CurCoin();
    EXPECT_EQ(Money(), std::to_string(coin));

    // The first boat explores a land it knows of.
    auto boat = BoatLogic::CurAllBoatDataList().front();
    ASSERT_TRUE(play.Click(kStrip + "[0]"));
    ASSERT_TRUE(play.RunUntilShown("BoatOperationWindow.exploreBtn"));
    ASSERT_TRUE(play.Click("BoatOperationWindow.exploreBtn"));
    ASSERT_TRUE(play.RunUntilShown(kOrders + "list.[0]"));
    const std::string landName = play.Text(kOrders + "list.[0].title");
    // The title on the screen is turned back into the land's data, so the test can watch that land
    // while the game runs.
    auto land = LandNamed(landName);
    ASSERT_TRUE(land) << landName;
    ASSERT_FALSE(land->hasUnlockProduct()) << "no land offers a product at the start";
    ASSERT_TRUE(play.Click(kOrders + "list.[0]"));
    // m_Line fills drawn during the click on the land, before ConfirmBtn is touched.
    ASSERT_TRUE(drawn && drawn->HasRoute()) << "the route is drawn before confirming";
    EXPECT_EQ(drawn->TartLandId(), land->CurLandId());
    // The expected time is distance over speed to one decimal. A distance of 25 at speed 4 gives
    // 6.25, shown as 6.2. The cast keeps the fraction in the division.
    const std::string months = UI::Ship::UI_Boat_OperationSpecifyWindow::TimeText(
        UI::Ship::UI_Boat_OperationSpecifyWindow::RoundOneDecimal(static_cast<float>(drawn->Distance()) / boat->MoveSpeed()));
    EXPECT_EQ(play.Text(kOrders + "tips"), "航程" + std::to_string(drawn->Distance()) + "，约" + months + "个月抵达");
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    EXPECT_EQ(boat->CurBoatState(), Common::BoatState::Search) << "under way to explore";
    ASSERT_TRUE(play.RunUntil([&] { return land->hasUnlockProduct(); }, 600)) << "exploring unlocks a product there";

    // Then trades with it until it has come home once with a cargo.
    ASSERT_TRUE(play.Click(kStrip + "[0]"));
    ASSERT_TRUE(play.RunUntilShown("BoatOperationWindow.tradeBtn"));
    ASSERT_TRUE(play.Click("BoatOperationWindow.tradeBtn"));
    ASSERT_TRUE(play.RunUntilShown(LandItem(landName)));
    ASSERT_TRUE(play.Click(LandItem(landName)));
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    EXPECT_EQ(boat->CurBoatState(), Common::BoatState::Trade);
    // Read after the order is confirmed, so the wait below ends on the first change of money that
    // follows it.
    coin = PlayerLogic::CurCoin();
    uint64_t cargo = 0;
    ASSERT_TRUE(play.RunUntil(
        [&] {
            // The cargo is priced on every poll while goods are aboard, so the last value is kept
            // even if the hold is empty by the time the money changes.
            if (!boat->GoodsList().empty())
                cargo = boat->TradeGoodsPrice();
            return PlayerLogic::CurCoin() != coin;
        },
        600));
    EXPECT_GT(cargo, 0u);
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + cargo) << "the cargo's value, credited at home";
    EXPECT_EQ(Money(), std::to_string(PlayerLogic::CurCoin()));

    // The shipyard builds a boat, which joins the strip.
    const size_t fleet = BoatLogic::CurAllBoatDataList().size();
    coin = PlayerLogic::CurCoin();
    ASSERT_TRUE(play.Click("view_home.BoatBtn"));
    ASSERT_TRUE(play.RunUntilShown("BuildBoatWindow.buildBtn"));
    const auto& catalogue = BoatLogic::AllBoatTypeBaseList();
    auto cheapest = std::min_element(catalogue.begin(), catalogue.end(), [](const auto& a, const auto& b) {
        return !b->IsOpen() || (a->IsOpen() && a->CurBoatInfo()->Price() < b->CurBoatInfo()->Price());
    });
    // The distance from the start of the catalogue serves as the row number, so the third type is
    // "[2]". This relies on the window listing the types in catalogue order.
    ASSERT_TRUE(play.Click("BuildBoatWindow.boatList.[" + std::to_string(cheapest - catalogue.begin()) + "]"));
    const uint64_t price = static_cast<uint64_t>((*cheapest)->CurBoatInfo()->Price());
    // This must hold before the subtractions below, since both amounts are unsigned and a price
    // above coin would wrap to a huge number.
    ASSERT_LE(price, coin) << "the trade paid for a boat";
    EXPECT_EQ(play.Text("BuildBoatWindow.cost"), std::to_string(price));
    ASSERT_TRUE(play.Click("BuildBoatWindow.buildBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - price);
    EXPECT_EQ(Money(), std::to_string(coin - price));
    EXPECT_TRUE(play.Has("BuildBoatWindow.buildingList.[0]")) << "the order joins the queue";
    ASSERT_TRUE(play.Click("BuildBoatWindow.closeBtn"));
    ASSERT_TRUE(play.RunUntil([&] { return BoatLogic::CurAllBoatDataList().size() == fleet + 1; }, 600));
    // fleet is the size before the order, which is also the index of a boat added at the end. With
    // three boats before, the new one is in slot "[3]".
    const std::string newSlot = kStrip + "[" + std::to_string(fleet) + "]";
    ASSERT_TRUE(play.RunUntilShown(newSlot));
    auto built = BoatLogic::CurAllBoatDataList().back();
    EXPECT_EQ(play.Text(newSlot + ".boat.title"), UI::Ship::UI_Boat_Item::BoatName(built->BoatSerial(), built->CurBoatInfo()->Name()));

    // Cannons for it, from the fleet details.
    coin = PlayerLogic::CurCoin();
    const std::string row = "BoatsDetailWindow.list.[" + std::to_string(fleet) + "]";
    ASSERT_TRUE(play.Click("view_home.dock.BoatDetailPage.detailBtn"));
    ASSERT_TRUE(play.RunUntilShown(row + ".AddAmmoBtn"));
    ASSERT_TRUE(play.Click(row + ".AddAmmoBtn"));
    ASSERT_TRUE(play.RunUntilShown("AddCannonWindow.confirmBtn"));
    ASSERT_TRUE(play.Click("AddCannonWindow.addBtn"));
    // A single click on addBtn is enough for the count to read 2.
    EXPECT_EQ(play.Text("AddCannonWindow.curNum"), "2");
    // The cost is taken from the screen and then compared with what is really paid. std::stoull
    // throws if the text does not begin with a number.
    const uint64_t twoCannons = std::stoull(play.Text("AddCannonWindow.cost"));
    ASSERT_GT(twoCannons, 0u);
    ASSERT_TRUE(play.Click("AddCannonWindow.confirmBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - twoCannons);
    // Both cannons share one goods entry whose count is 2, not two entries of one.
    ASSERT_EQ(built->GoodsList().size(), 1u);
    EXPECT_EQ(built->GoodsList()[0]->CurNum(), 2);
    EXPECT_GT(built->GetBoatFireValue(), 0);
    EXPECT_EQ(play.Text(row + ".Fire"), "火力：" + std::to_string(built->GetBoatFireValue())) << "the row shows its new fire";

    // And it is sold with the confirmation.
    coin = PlayerLogic::CurCoin();
    // Read while the boat is still in the fleet. Both the question's text and the money credited
    // are held to this value.
    const uint64_t sale = built->SellBoatPrice();
    ASSERT_TRUE(play.Click(row + ".SellBtn"));
    ASSERT_TRUE(play.RunUntilShown("SellBoatConfirmWindow.SellBtn"));
    EXPECT_EQ(play.Text("SellBoatConfirmWindow.tips"), "出售此船可得" + std::to_string(sale) + "金币，确定出售吗？");
    ASSERT_TRUE(play.Click("SellBoatConfirmWindow.SellBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + sale);
    // The fleet is back to its size before the build, so the row at index fleet is now past the
    // end. With three boats left, the rows are 0 to 2.
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), fleet);
    EXPECT_FALSE(play.Has(row)) << "the details follow the fleet";
    ASSERT_TRUE(play.Click("BoatsDetailWindow.closeBtn"));
    EXPECT_EQ(Money(), std::to_string(coin + sale));
}

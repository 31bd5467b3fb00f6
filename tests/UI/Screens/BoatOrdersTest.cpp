/*
 * Checks the orders a player can give a boat, from the popup beside its marker through the order
 * window to the boat's new state, and the details window's selling of goods. A usual test opens
 * the popup, clicks an order, picks a land by its title and confirms or cancels, then reads the
 * boat's state. The fixture prepares lands with products on offer and counts the messages that
 * clear the drawn route. Battles on a chosen land are simulated by a wrapper installed over the
 * game's own fight entry.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Land/LandInfo.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "UI/Ship/UI_Boat_OperationSpecifyWindow.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Common::MessengerEventDef;
using Logic::Boat::BoatLogic;
using Logic::Land::LandLogic;
using UI::Ship::UI_Boat_OperationSpecifyWindow;

namespace {

const std::string kOrders = "OperateionWindow.";

// The game's battles, with one more said to run on a land of the test's choice.
class BattleOn final : public Logic::Player::IFightEntry {
public:
    // Only a reference to the game's entry is kept, so that entry must outlive this wrapper.
    BattleOn(Logic::Player::IFightEntry& game, int32_t landId) : m_Game(game), m_LandId(landId) {}
    bool StartFight(const std::shared_ptr<Logic::Player::RoleData>& role, bool isAuto) override { return m_Game.StartFight(role, isAuto); }
    // The chosen land counts as fighting without asking the game, and any other land gets the
    // game's own answer.
    bool HasFight(int32_t landId) const override { return landId == m_LandId || m_Game.HasFight(landId); }
    void AddNewBoatEvent(int32_t landId, const std::shared_ptr<Logic::Boat::BoatData>& boat) override { m_Game.AddNewBoatEvent(landId, boat); }
    std::vector<std::shared_ptr<Logic::Buff::BuffData>> TempBuffList(int32_t landId) const override { return m_Game.TempBuffList(landId); }
    void AddEnemyBoats(const Logic::Player::RoleData& role, const std::vector<std::shared_ptr<Logic::Boat::BoatData>>& boats) override
    {
        m_Game.AddEnemyBoats(role, boats);
    }

private:
    Logic::Player::IFightEntry& m_Game;
    int32_t m_LandId;
};

class BoatOrdersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        play.StartGame("mode2", "regime3");
        boat = BoatLogic::CurAllBoatDataList().front();
        // The same member callback is removed in TearDown. It captures this, so it must not
        // outlive the fixture in the messenger.
        Common::Messenger<>::AddListener(MessengerEventDef::LAND_CLEAR_LINE, m_Clear);
    }
    void TearDown() override { Common::Messenger<>::RemoveListener(MessengerEventDef::LAND_CLEAR_LINE, m_Clear); }

    // The boat's popup as the map opens it beside its marker, then the order button.
    void Order(const std::shared_ptr<Logic::Boat::BoatData>& boat, const char* button)
    {
        UI::UIWindows::ShowBoatOperationWindow(boat, {1104, 700});
        // A failed ASSERT_TRUE returns from this helper only, not from the test that called it.
        ASSERT_TRUE(play.Click(std::string("BoatOperationWindow.") + button));
    }
    UI_Boat_OperationSpecifyWindow* Window()
    {
        // Null when the order window is not open, which the tests use to see that it closed. The
        // raw pointer does not keep the window alive, so it is looked up anew for each use instead
        // of being stored across a close.
        return dynamic_cast<UI_Boat_OperationSpecifyWindow*>(play.Tree().Find("OperateionWindow").get());
    }
    std::string Item(const std::shared_ptr<Logic::Land::LandData>& land)
    {
        // The row is found by its title, so a test does not depend on the order of the list. A
        // land that is not listed gives a path that says so.
        for (int i = 0; play.Has(kOrders + "list.[" + std::to_string(i) + "]"); ++i)
            if (play.Text(kOrders + "list.[" + std::to_string(i) + "].title") == land->CurLandInfo()->Name())
                return kOrders + "list.[" + std::to_string(i) + "]";
        return kOrders + "list.<not offered>";
    }
    // A known land other than home, with every product on offer.
    std::shared_ptr<Logic::Land::LandData> Market(size_t which = 0)
    {
        std::vector<std::shared_ptr<Logic::Land::LandData>> lands;
        for (const auto& land : LandLogic::GetUnlockLandList())
            if (land->CurLandId() != LandLogic::CurMainLandId())
                lands.push_back(land);
        // which counts the lands left after home is taken out, so 0 and 1 give two different
        // lands. at() throws if there are too few.
        auto land = lands.at(which);
        // The land's values are raised far up first and the products checked last, so that the
        // check sees the raised values.
        land->UpdateExplore(1'000'000);
        land->UpdateProsperity(1'000'000);
        land->UpdateBribery(1'000'000);
        land->CheckUnLockProduct();
        return land;
    }

    Testing::PlayScope play;
    std::shared_ptr<Logic::Boat::BoatData> boat;
    int clears = 0;
    Common::Callback<> m_Clear = [this] { ++clears; };
};

} // namespace

TEST(BoatOrdersTimeTest, TimesAreRoundedToOneDecimalHalvesToEven)
{
    // 6.25 lies halfway between 6.2 and 6.3 and goes to the even digit, 2. By the same rule 6.35
    // becomes 6.4 further down.
    EXPECT_EQ(UI_Boat_OperationSpecifyWindow::RoundOneDecimal(25.0f / 4.0f), 6.2f);
    EXPECT_EQ(UI_Boat_OperationSpecifyWindow::TimeText(UI_Boat_OperationSpecifyWindow::RoundOneDecimal(6.25f)), "6.2");
    EXPECT_EQ(UI_Boat_OperationSpecifyWindow::TimeText(UI_Boat_OperationSpecifyWindow::RoundOneDecimal(6.35f)), "6.4");
    // A whole number is written without ".0".
    EXPECT_EQ(UI_Boat_OperationSpecifyWindow::TimeText(3.0f), "3");
    EXPECT_EQ(UI_Boat_OperationSpecifyWindow::TimeText(INFINITY), "∞") << "a boat without speed";
}

TEST_F(BoatOrdersTest, ExploreOffersEveryKnownLandButHomeAndTradeOnlyThoseWithAProduct)
{
    const auto known = LandLogic::GetUnlockLandList();
    Order(boat, "exploreBtn");
    ASSERT_TRUE(Window());
    // Home is among the known lands but is not offered, hence one less.
    EXPECT_EQ(Window()->LandCount(), known.size() - 1);
    ASSERT_TRUE(play.Click(kOrders + "CancelBtn"));
    EXPECT_FALSE(Window());

    Order(boat, "tradeBtn");
    EXPECT_EQ(Window()->LandCount(), 0u) << "no land offers a product at the start";
    ASSERT_TRUE(play.Click(kOrders + "CancelBtn"));
    // Called between two openings of the window, so the second trade order shows the difference:
    // one land has gained products, and the count goes from 0 to 1.
    auto market = Market();
    Order(boat, "tradeBtn");
    EXPECT_EQ(Window()->LandCount(), 1u);
    ASSERT_TRUE(play.Click(Item(market)));
    // The number of sailors said to settle ashore is the boat's full HumanCap.
    EXPECT_EQ(play.Text(kOrders + "humanTips"),
              "前往" + market->CurLandInfo()->Name() + "贸易，" + std::to_string(boat->CurBoatInfo()->HumanCap()) + "名船员将登岸定居");
    EXPECT_EQ(play.Text(kOrders + "productList.[0].title").find("金　可装") != std::string::npos, true) << "a product on offer";
}

TEST_F(BoatOrdersTest, ConfirmingSendsTheOrderAndCancellingClearsTheRoute)
{
    auto target = Market();
    Order(boat, "goToBtn");
    // ConfirmBtn stays disabled until a land is picked, so an order cannot be sent without a
    // target.
    ASSERT_FALSE(play.Tree().Find(kOrders + "ConfirmBtn")->Enabled()) << "no land chosen yet";
    ASSERT_TRUE(play.Click(Item(target)));
    EXPECT_GT(Window()->Distance(), 0);
    EXPECT_EQ(play.Text(kOrders + "contentTips"),
              "航程" + std::to_string(Window()->Distance()) + "，约" + UI_Boat_OperationSpecifyWindow::TimeText(Window()->SpendTime()) + "个月抵达");
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    EXPECT_FALSE(Window());
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    EXPECT_EQ(boat->CurWorkData()->WorkLandId(), target->CurLandId());
    // At least one clear is asked for, as the number may be higher when an order is confirmed.
    EXPECT_GE(clears, 1) << "the drawn route goes with the window";

    // Counting starts again, so the check after Escape sees only the clears of the second order.
    clears = 0;
    // The first boat is already sailing, so a free one is used to show that cancelling leaves its
    // state alone.
    Order(BoatLogic::CurAllBoatDataList()[1], "goToBtn");
    ASSERT_TRUE(play.Click(Item(target)));
    play.Driver().PressKey(Engine::Key::Escape);
    EXPECT_FALSE(Window()) << "Escape cancels the order";
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(BoatLogic::CurAllBoatDataList()[1]->CurBoatState(), BoatState::Free);
}

TEST_F(BoatOrdersTest, ALandTradedByAnotherBoatCannotBeChosenForTrade)
{
    auto market = Market(0);
    // A second land with products that nobody trades with. The count of 2 below shows that the
    // taken land is still listed, only disabled.
    Market(1);
    auto other = BoatLogic::CurAllBoatDataList()[1];
    // The other boat gets its trade straight from the logic, so the window under test is opened
    // only once.
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(other, BoatState::Trade, market->CurLandId()));
    Order(boat, "tradeBtn");
    EXPECT_EQ(Window()->LandCount(), 2u);
    EXPECT_FALSE(play.Tree().Find(Item(market))->Enabled());
    // The driver's Click reports failure on a disabled item, so this alone does not show what a
    // real touch would do.
    EXPECT_FALSE(play.Driver().Click(Item(market)).ok);
    EXPECT_EQ(play.Text(Item(market) + ".tradeState"), "已有船贸易");
    // A touch on it anyway, where a player's finger would land: nothing is chosen.
    auto item = play.Tree().Find(Item(market));
    // Tap takes a point on the screen instead of a path. Half the size is the item's centre in its
    // own coordinates, (100, 40) for an item of 200 by 80, and LocalToGlobal moves it to the
    // screen.
    play.Driver().Tap(item->LocalToGlobal(item->Size() * 0.5f));
    auto select = Window()->ContentPane()->GetController("selectCtrl");
    ASSERT_NE(select, nullptr);
    // Index 1 of selectCtrl is the page for a chosen land, so any other index means that the tap
    // chose nothing.
    EXPECT_NE(select->SelectedIndex(), 1) << "no land chosen";
    EXPECT_EQ(Window()->CurOperate(), UI::Ship::OperationState::Trade);
    EXPECT_FALSE(play.Tree().Find(kOrders + "ConfirmBtn")->Enabled());
    EXPECT_FALSE(std::dynamic_pointer_cast<Toolkit::Button>(item)->Selected());
}

TEST_F(BoatOrdersTest, GoingToALandAtWarShowsTheBattleButSendsASail)
{
    auto target = Market();
    // The wrapper takes the current entry before it is installed itself. The other way round it
    // would wrap itself, and HasFight for another land would call itself without end.
    BattleOn battle(Logic::Player::FightEntry(), target->CurLandId());
    Logic::Player::SetFightEntry(&battle);
    Order(boat, "goToBtn");
    ASSERT_TRUE(play.Click(Item(target)));
    EXPECT_EQ(Window()->CurOperate(), UI::Ship::OperationState::GoToFight);
    EXPECT_EQ(play.Text(kOrders + "contentTips"), "当地正在交战（探索度" + std::to_string(target->Explore()) + "），抵达后即加入战斗");
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with the word.
    EXPECT_EQ(play.Text(kOrders + "tips").rfind("航程", 0), 0u);
    EXPECT_TRUE(play.Tree().Find(kOrders + "titleFight")->IsVisibleInTree());
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    // GoToFight changes what the window shows, while the boat itself is given a plain Sail.
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    // battle is a local object, so the pointer to it is taken out before it goes out of scope.
    Logic::Player::SetFightEntry(nullptr);
}

TEST_F(BoatOrdersTest, ABoatInBattleTakesNoOrderButShowsItsDetails)
{
    // The state is set directly, so no real battle has to be started.
    boat->ChangeBoatState(BoatState::Fight);
    Order(boat, "exploreBtn");
    EXPECT_FALSE(Window());
    EXPECT_EQ(play.Text("FadeWindow.tips"), "该船正在战斗，无法接受命令");
    // The popup is opened a second time because the first was used for the refused order. The
    // details remain reachable during a battle, but without the sell button.
    UI::UIWindows::ShowBoatOperationWindow(boat, {1104, 700});
    ASSERT_TRUE(play.Click("BoatOperationWindow.detailBtn"));
    EXPECT_TRUE(play.Has("SingleBoatDetailWindow"));
    EXPECT_FALSE(play.Tree().Find("SingleBoatDetailWindow.SellBtn")->Visible());
    boat->ChangeBoatState(BoatState::Free);
}

// The map stays usable under the order window, so another boat's order can come while it
// is open: the window takes it, and confirming orders that boat.
TEST_F(BoatOrdersTest, AnOrderWindowShownAgainOrdersTheLatestBoat)
{
    auto target = Market();
    // This order is left unconfirmed, so its window is still open when the second boat's order
    // arrives.
    Order(boat, "goToBtn");
    auto second = BoatLogic::CurAllBoatDataList()[1];
    Order(second, "goToBtn");
    ASSERT_TRUE(play.Click(Item(target)));
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    EXPECT_EQ(second->CurBoatState(), BoatState::Sail);
    // The first boat stays free, which shows that confirming did not send the boat the window was
    // opened for.
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
}

TEST_F(BoatOrdersTest, SellingACannonStackInTheDetailsPaysHalfItsPriceAndFreesTheHold)
{
    // A stack of three cannons at a price of 60 each.
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 60.0f, 3));
    UI::UIWindows::ShowBoatDetailWindow(boat, false);
    const int32_t cap = boat->GetAttributeValue(Common::BoatAttr::Cap);
    EXPECT_EQ(play.Text("SingleBoatDetailWindow.CapTitle"), "载货：3/" + std::to_string(cap));
    EXPECT_EQ(play.Text("SingleBoatDetailWindow.AmmoList.[0].n11"), "铁弹小炮3");
    const uint64_t coin = Logic::Player::PlayerLogic::CurCoin();
    ASSERT_TRUE(play.Click("SingleBoatDetailWindow.AmmoList.[0].SellBtn"));
    // The stack is worth 3 * 60 = 180, and half of that is 90.
    EXPECT_EQ(Logic::Player::PlayerLogic::CurCoin(), coin + 90);
    // The whole stack goes with one click, so the load falls from 3 to 0 while the capacity stays
    // the same.
    EXPECT_EQ(play.Text("SingleBoatDetailWindow.CapTitle"), "载货：0/" + std::to_string(cap));
    EXPECT_FALSE(play.Has("SingleBoatDetailWindow.AmmoList.[0]"));
}

TEST_F(BoatOrdersTest, AnEnemyBoatsDetailsSellNothing)
{
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 60.0f, 3));
    UI::UIWindows::ShowBoatDetailWindow(boat, true);
    EXPECT_FALSE(play.Tree().Find("SingleBoatDetailWindow.AmmoList.[0].SellBtn")->InternalVisible());
    EXPECT_FALSE(play.Tree().Find("SingleBoatDetailWindow.AddAmmoBtn")->Visible());
    // The cannons are still aboard, so showing the details as an enemy's has changed nothing in
    // the boat.
    EXPECT_EQ(boat->GoodsList().size(), 1u);
}

// On a squarer screen the boat's popup and the order window grow with the spare height: the
// popup still sits above the boat's point and on the screen, the order window at the right
// edge below the main screen's buttons, and both are played by clicks.
TEST_F(BoatOrdersTest, OnASquarerScreenThePopupAndTheOrderWindowGrowAndStillOrder)
{
    play.Stage().SetScreenSize({1024, 768});
    // Read after the screen has changed size, because the expected scales and edges below are all
    // worked out from it.
    const Toolkit::Vec2 stage = play.Stage().Size();
    // The point is only 10 from the right edge, so a popup reaching further to its right has to be
    // pushed back. That is why its right side is expected at stage.x and not beyond.
    const Toolkit::Vec2 at{stage.x - 10, 700};
    UI::UIWindows::ShowBoatOperationWindow(boat, at);
    auto popup = play.Tree().Find("BoatOperationWindow");
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->Scale().x, stage.y / 1242, 1e-3);
    const Toolkit::Rect above = popup->GlobalRect();
    // Edges are compared with a tolerance of half a unit, since scaling leaves fractions.
    EXPECT_NEAR(above.Bottom(), at.y, 0.5f) << "above the point";
    EXPECT_NEAR(above.Right(), stage.x, 0.5f) << "kept on the screen";
    ASSERT_TRUE(play.Click("BoatOperationWindow.goToBtn"));
    ASSERT_TRUE(Window());
    auto orders = play.Tree().Find("OperateionWindow");
    EXPECT_NEAR(orders->Scale().x, stage.y / 1242, 1e-3);
    const Toolkit::Rect box = orders->GlobalRect();
    EXPECT_NEAR(box.Right(), stage.x, 0.5f);
    EXPECT_EQ(box.y, 200) << "below the main screen's buttons";
    EXPECT_LE(box.Bottom(), stage.y);
    auto target = Market();
    ASSERT_TRUE(play.Click(Item(target)));
    // Confirming shows that hit-testing still finds the buttons at the new scale and position,
    // which the edge checks alone would not.
    ASSERT_TRUE(play.Click(kOrders + "ConfirmBtn"));
    EXPECT_EQ(boat->CurWorkData()->WorkLandId(), target->CurLandId());
}

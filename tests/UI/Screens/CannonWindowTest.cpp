/*
 * Drives the cannon purchase window inside a running game and checks what it offers, what it
 * charges and what ends up in the hold. The fixture starts a game and takes a boat from the fleet;
 * a test then sets the hold and the coin, opens the window, and presses its buttons by their paths
 * in the widget tree. Results are read from the window's texts and from the static boat and player
 * logic, which the window and the tests share. Coin and hold are set before the window opens, or
 * before a catalogue item is clicked again.
 */
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "UI/Ship/UI_AddCannon_Window.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Boat::BoatLogic;
using Logic::Player::PlayerLogic;
using UI::Ship::UI_AddCannon_Window;

namespace {

// Ends with the dot, so a child's name can be appended as it is.
const std::string kCannons = "AddCannonWindow.";

// Keeps the game, the boat being loaded and the number of completed purchases together for one
// test.
class CannonWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game has to start first: front() on an empty fleet list would be undefined.
        play.StartGame("mode2", "regime3");
        boat = Logic::Boat::BoatLogic::CurAllBoatDataList().front();
    }
    // The boat's hold filled with products up to `aboard` units.
    void Load(int32_t aboard)
    {
        // An amount of 0 or less adds no stack, so a test may pass a computed figure without
        // checking it.
        if (aboard > 0)
            boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Product, 1, 1.0f, aboard));
    }
    void SetCoin(uint64_t coin)
    {
        // Emptying the purse first makes the balance exactly the given coin, whatever the game
        // handed out at its start.
        PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
        PlayerLogic::OnAddCoinEvent(coin);
    }
    void Open()
    {
        // The callback captures the fixture and counts purchases. The window gets the boat held at
        // this moment, so a test that switches boats does so before opening.
        UI::UIWindows::ShowAddCannonWindow([this] { ++bought; }, boat);
        ASSERT_TRUE(Window());
    }
    // Looked up anew on every call and null once the window has left the tree, which lets a test
    // check for its closing. The pointer is not owned.
    UI_AddCannon_Window* Window() { return dynamic_cast<UI_AddCannon_Window*>(play.Tree().Find("AddCannonWindow").get()); }
    // The catalogue item of the cannon, by its index.
    std::string Item(int32_t cannonId)
    {
        // Ids and list positions are different things: the position is searched for, and an
        // unknown id gives a path without an index instead of pointing at some other cannon.
        const auto& cannons = BoatLogic::AllCannons();
        for (size_t i = 0; i < cannons.size(); ++i)
            if (cannons[i]->Id() == cannonId)
                return kCannons + "list.[" + std::to_string(i) + "]";
        return kCannons + "list.<none>";
    }
    static uint64_t Price(int32_t cannonId)
    {
        // An unknown id gives a price of 0.
        for (const auto& cannon : BoatLogic::AllCannons())
            if (cannon->Id() == cannonId)
                return static_cast<uint64_t>(cannon->Price());
        return 0;
    }
    bool ConfirmEnabled() { return play.Tree().Find(kCannons + "confirmBtn")->Enabled(); }

    Testing::PlayScope play;
    std::shared_ptr<Logic::Boat::BoatData> boat;
    int bought = 0;
};

} // namespace

// The expected index is cut out of the item's path: from "list.[2]" the text after the bracket is
// "2]", and stoi stops at the closing bracket.
TEST_F(CannonWindowTest, OpensOnTheBuyableCannonWithTheHighestId)
{
    Open();
    // This country may buy cannon 3 from the start; 4 and 5 are locked.
    EXPECT_EQ(std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find(kCannons + "list"))->SelectedIndex(),
              std::stoi(Item(3).substr(Item(3).find('[') + 1)));
    EXPECT_EQ(play.Text(kCannons + "curNum"), "1");
    EXPECT_EQ(play.Text(kCannons + "cost"), std::to_string(Price(3)));
}

TEST_F(CannonWindowTest, TheMostIsTheFreeHoldLoweredToWhatTheCoinPays)
{
    const int32_t cap = boat->GetAttributeValue(Common::BoatAttr::Cap);
    // Leaves exactly 3 units free, while the coin below pays for only 2 cannons, so the two bounds
    // can be told apart.
    Load(cap - 3);
    SetCoin(Price(1) * 2);
    Open();
    EXPECT_EQ(Window()->SubCap(), 3);
    EXPECT_EQ(play.Text(kCannons + "cap"), "3");
    ASSERT_TRUE(play.Click(Item(1)));
    // The smaller of 3 free units and 2 affordable cannons.
    EXPECT_EQ(Window()->MaxNum(), 2);
    ASSERT_TRUE(play.Click(kCannons + "maxBtn"));
    EXPECT_EQ(play.Text(kCannons + "curNum"), "2");
    EXPECT_FALSE(play.Tree().Find(kCannons + "addBtn")->Enabled()) << "not past the most";
    // Coin for 10 cannons makes the hold the tighter bound. The item is clicked again before the
    // new most is read.
    SetCoin(Price(1) * 10);
    ASSERT_TRUE(play.Click(Item(1)));
    EXPECT_EQ(Window()->MaxNum(), 3) << "the free hold";
    // A price of 0 must not be divided by: the coin then sets no bound and the hold's 10 remains.
    EXPECT_EQ(UI_AddCannon_Window::MaxCannons(10, 1000, 0), 10) << "a free cannon is bounded by the hold";
    // The coin would pay for 100, but a negative free hold counts as none.
    EXPECT_EQ(UI_AddCannon_Window::MaxCannons(-2, 1000, 10), 0);
}

TEST_F(CannonWindowTest, BuyingMergesWithAStackOfTheSameCannonAndPrice)
{
    // One cannon of the same kind and at the same price is already aboard, so the purchase has a
    // stack to join.
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, static_cast<float>(Price(1)), 1));
    Open();
    ASSERT_TRUE(play.Click(Item(1)));
    // The count starts at 1, so two presses make it 3.
    ASSERT_TRUE(play.Click(kCannons + "addBtn"));
    ASSERT_TRUE(play.Click(kCannons + "addBtn"));
    const uint64_t coin = PlayerLogic::CurCoin();
    ASSERT_TRUE(play.Click(kCannons + "confirmBtn"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - 3 * Price(1));
    // Still one stack, now holding 1 + 3 = 4 cannons.
    ASSERT_EQ(boat->GoodsList().size(), 1u);
    EXPECT_EQ(boat->GoodsList()[0]->CurNum(), 4);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Window()) << "the window closes after a purchase";
}

TEST_F(CannonWindowTest, ALockedCannonShowsItsFiguresButCannotBeBought)
{
    Open();
    ASSERT_TRUE(play.Click(Item(4)));
    EXPECT_EQ(play.Text(kCannons + "cost"), std::to_string(Price(4)));
    EXPECT_FALSE(play.Tree().Find(kCannons + "confirmBtn")->Visible());
    const uint64_t coin = PlayerLogic::CurCoin();
    // The button is hidden, so the handler is called directly: the refusal has to come from the
    // handler itself and not only from the hidden button.
    Window()->OnConfirmEvent();
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
    EXPECT_TRUE(boat->GoodsList().empty());
}

// A number of 0, or a most of 0 (too little coin, no free hold), buys nothing.
TEST_F(CannonWindowTest, NothingToBuyDisablesConfirm)
{
    struct Case {
        const char* why;
        uint64_t coin;
        bool fullHold;
    };
    // The second case has plenty of coin, so only the hold can bring the most down to 0.
    for (const Case& c : {Case{"too little coin", 0, false}, Case{"a hold over its capacity", 100000, true}}) {
        SCOPED_TRACE(c.why);
        // A different boat per case, so the goods loaded for one do not affect the other.
        boat = BoatLogic::CurAllBoatDataList()[c.fullHold ? 1 : 2];
        // Over its capacity: the free hold is 0, never negative.
        if (c.fullHold)
            Load(boat->GetAttributeValue(Common::BoatAttr::Cap) + 5);
        SetCoin(c.coin);
        Open();
        EXPECT_GE(Window()->SubCap(), 0);
        ASSERT_TRUE(play.Click(Item(1)));
        EXPECT_EQ(Window()->MaxNum(), 0);
        EXPECT_EQ(play.Text(kCannons + "curNum"), "0");
        EXPECT_FALSE(ConfirmEnabled());
        // The least is normally 1, but it may not exceed a most of 0.
        ASSERT_TRUE(play.Click(kCannons + "minBtn"));
        EXPECT_EQ(play.Text(kCannons + "curNum"), "0");
        const uint64_t coin = PlayerLogic::CurCoin();
        const size_t stacks = boat->GoodsList().size();
        // Called past the disabled button, to show that the handler refuses a count of 0 too.
        Window()->OnConfirmEvent();
        EXPECT_EQ(PlayerLogic::CurCoin(), coin);
        EXPECT_EQ(boat->GoodsList().size(), stacks);
        // Closed before the next case opens a window for another boat.
        ASSERT_TRUE(play.Click(kCannons + "closeBtn"));
    }
}

TEST_F(CannonWindowTest, NumberButtonsStayWithinZeroAndTheMost)
{
    Open();
    ASSERT_TRUE(play.Click(Item(1)));
    // From the opening count of 1 a single press reaches 0, the lower end.
    ASSERT_TRUE(play.Click(kCannons + "reduceBtn"));
    EXPECT_EQ(play.Text(kCannons + "curNum"), "0");
    EXPECT_FALSE(ConfirmEnabled()) << "a count of 0 buys nothing";
    EXPECT_FALSE(play.Tree().Find(kCannons + "reduceBtn")->Enabled());
    // Goes up to 1, the smallest count that buys something, rather than staying at 0.
    ASSERT_TRUE(play.Click(kCannons + "minBtn"));
    EXPECT_EQ(play.Text(kCannons + "curNum"), "1");
    EXPECT_TRUE(ConfirmEnabled());
    // Relies on cannon 1 being the first entry of the catalogue.
    EXPECT_EQ(play.Text(kCannons + "fire"), std::to_string(BoatLogic::AllCannons()[0]->CurCannonInfo().Fire()));
}

/*
 * Plays the sale of a boat from the fleet's detail window through its confirmation window, both
 * cancelled and confirmed, and checks how Escape closes the two. The fixture leaves the detail
 * window open with its third row ready, so a test begins by pressing that row's sell button. Fleet
 * size and coin are read from the static logic and compared with what the windows show.
 */
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/PlayScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Boat::BoatLogic;
using Logic::Player::PlayerLogic;

namespace {

// Starts with three boats, so the last row, index 2, is the one to sell.
class SellBoatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        play.StartGame("mode2", "regime3");
        ASSERT_TRUE(play.Click("view_home.dock.BoatDetailPage.detailBtn"));
        // Waits for the third row's button, because the rows need not be ready in the frame of the
        // click.
        ASSERT_TRUE(play.RunUntilShown("BoatsDetailWindow.list.[2].SellBtn"));
    }
    Testing::PlayScope play;
};

} // namespace

TEST_F(SellBoatTest, TheConfirmationSaysWhatTheSaleBringsAndSellsOnlyWhenConfirmed)
{
    // The copied pointer keeps the boat alive, so its price can still be read after the sale has
    // taken it out of the fleet.
    auto boat = BoatLogic::CurAllBoatDataList()[2];
    const uint64_t coin = PlayerLogic::CurCoin();
    ASSERT_TRUE(play.Click("BoatsDetailWindow.list.[2].SellBtn"));
    ASSERT_TRUE(play.RunUntilShown("SellBoatConfirmWindow.closeBtn"));
    EXPECT_EQ(play.Text("SellBoatConfirmWindow.title"), boat->CurBoatInfo()->Name());
    // Cancelling comes first: the same boat must still be there for the second, confirmed attempt.
    ASSERT_TRUE(play.Click("SellBoatConfirmWindow.closeBtn"));
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 3u) << "cancelled: kept";
    EXPECT_TRUE(play.Has("BoatsDetailWindow")) << "the details stay under it";

    ASSERT_TRUE(play.Click("BoatsDetailWindow.list.[2].SellBtn"));
    ASSERT_TRUE(play.RunUntilShown("SellBoatConfirmWindow.SellBtn"));
    ASSERT_TRUE(play.Click("SellBoatConfirmWindow.SellBtn"));
    // Compared with the coin from before both attempts, so a payment on cancelling would show here
    // too.
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + boat->SellBoatPrice());
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 2u);
    // Two boats fill rows 0 and 1; a row 2 left behind would point at the sold boat.
    EXPECT_FALSE(play.Has("BoatsDetailWindow.list.[2]")) << "the rows follow the fleet";
    EXPECT_EQ(play.Text("view_home.money"), std::to_string(PlayerLogic::CurCoin()));
}

TEST_F(SellBoatTest, EscapeClosesTheTopWindowAsItsCloseButtonWould)
{
    ASSERT_TRUE(play.Click("BoatsDetailWindow.list.[2].SellBtn"));
    ASSERT_TRUE(play.RunUntilShown("SellBoatConfirmWindow.closeBtn"));
    // One press closes only the topmost window and sells nothing.
    play.Driver().PressKey(Engine::Key::Escape);
    EXPECT_FALSE(play.Has("SellBoatConfirmWindow"));
    EXPECT_TRUE(play.Has("BoatsDetailWindow"));
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 3u);
    // With the confirmation gone, the detail window is the top one and the next press closes it.
    play.Driver().PressKey(Engine::Key::Escape);
    EXPECT_FALSE(play.Has("BoatsDetailWindow"));
}

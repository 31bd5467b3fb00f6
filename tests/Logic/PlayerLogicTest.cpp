/*
 * Checks the player's purse, the limited advert uses and the history of deeds, all of it static
 * state that a SeaGame sets up with 1000 coins. Spending is refused as a whole when the amount is
 * not there, and coin changes are announced through the Messenger. OnInit refills the uses from
 * their allowances, while OnDestroy clears everything, the allowances included.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::DateTime;
using Common::DialogueType;
using Logic::Player::PlayerLogic;
using Logic::Player::SumData;
using Testing::SeaGame;

TEST(PlayerLogic, CoinMovesOnlyWhenThePlayerHasIt)
{
    SeaGame game;
    int refreshes = 0;
    // Kept in a variable because the same callback is needed again to remove it; it refers to a
    // local counter and must not stay registered after the test.
    Common::Callback<> onCoin = [&refreshes] { ++refreshes; };
    Common::Messenger<>::AddListener(Common::MessengerEventDef::REFRESH_COIN, onCoin);
    ASSERT_EQ(PlayerLogic::CurCoin(), 1000u);
    EXPECT_FALSE(PlayerLogic::OnReduceCoinEvent(1001));
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(PlayerLogic::OnReduceCoinEvent(1000));
    EXPECT_EQ(PlayerLogic::CurCoin(), 0u);
    EXPECT_EQ(refreshes, 1);
    PlayerLogic::OnAddCoinEvent(UINT64_MAX);
    PlayerLogic::OnAddCoinEvent(5);
    EXPECT_EQ(PlayerLogic::CurCoin(), UINT64_MAX) << "coin stops at its maximum";
    // One spending and two additions: the last announces itself too, although the coin was already
    // full.
    EXPECT_EQ(refreshes, 3);
    Common::Messenger<>::RemoveListener(Common::MessengerEventDef::REFRESH_COIN, onCoin);
}

TEST(PlayerLogic, AdvertUsesStartAtTheirAllowanceAndStopAtZero)
{
    SeaGame game;
    EXPECT_EQ(PlayerLogic::TotalTaxNum(), 3);
    EXPECT_EQ(PlayerLogic::TotalAddFightNum(), 2);
    EXPECT_EQ(PlayerLogic::TotalBloodNum(), 1);
    EXPECT_EQ(PlayerLogic::TotalAddSpeedNum(), 2);
    EXPECT_TRUE(PlayerLogic::SpendAddBlood());
    EXPECT_FALSE(PlayerLogic::SpendAddBlood());
    EXPECT_EQ(PlayerLogic::CurBloodNum(), 0);
    EXPECT_TRUE(PlayerLogic::SpendTax());
    EXPECT_EQ(PlayerLogic::CurTaxNum(), 2);
    // A new game starts from the allowances, whatever was left.
    PlayerLogic::OnInit();
    EXPECT_EQ(PlayerLogic::CurBloodNum(), 1);
    EXPECT_EQ(PlayerLogic::CurTaxNum(), 3);
    EXPECT_EQ(PlayerLogic::CurAddFightNum(), 2);
    EXPECT_EQ(PlayerLogic::CurAddSpeedNum(), 2);
}

TEST(PlayerLogic, HistoryKeepsEveryRecordAndEachOccupiedLandOnce)
{
    SeaGame game;
    const DateTime when = DateTime::FromDate(1503, 4, 1);
    // The last argument is the land. Two settlements and one conquest all name land 2, which is
    // listed once, while the boat names no land and reads back as 0.
    PlayerLogic::AddSumData(SumData(DialogueType::Settlement, when, "Bay", 2));
    PlayerLogic::AddSumData(SumData(DialogueType::BuildBoat, when, "Caravel"));
    PlayerLogic::AddSumData(SumData(DialogueType::Settlement, when, "Port", 2));
    PlayerLogic::AddSumData(SumData(DialogueType::DominateLand, when, "Port", 2));
    ASSERT_EQ(PlayerLogic::CurAccumulateList().size(), 4u);
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[1].Param(), "Caravel");
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[1].Param1(), 0);
    EXPECT_EQ(PlayerLogic::DicAccumulate().at(DialogueType::Settlement).size(), 2u);
    EXPECT_EQ(PlayerLogic::OccupyLandList(), (std::vector<int32_t>{2}));

    PlayerLogic::Instance().OnDestroy();
    EXPECT_EQ(PlayerLogic::CurCoin(), 0u);
    EXPECT_TRUE(PlayerLogic::CurAccumulateList().empty());
    EXPECT_TRUE(PlayerLogic::DicAccumulate().empty());
    EXPECT_TRUE(PlayerLogic::OccupyLandList().empty());
    // Unlike OnInit, which brings the uses back to 3, this drops the allowance itself.
    EXPECT_EQ(PlayerLogic::TotalTaxNum(), 0);
}

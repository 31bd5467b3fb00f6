/*
 * Plays rival regimes through whole years and checks how they found lands, grow, share out their
 * totals and turn hostile. The helpers build a regime row as JSON, put it into a default world and
 * start the regimes on it; twelve seconds then make one year, at whose end the totals grow and are
 * divided among the land slots by weight. RegimeLogic is a single shared instance, so every game
 * has to tear it down before the next one starts.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Player::RegimeLogic;
using Testing::Json;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// The growth ranges have equal ends, which makes the random draw certain: 10 percent a year for
// funds and people, none for the investment. unlockTime decides when the boat comes on offer.
Json Regime(int id, Json groups, int unlockTime = 0)
{
    return {{"RegimeId", id}, {"Name", "Rival"}, {"Funds", 3000}, {"Increase", {10, 10}},
            {"BoatList", {{{"Id", 1}, {"UnlockTime", unlockTime}}}}, {"CannonList", {{{"Id", 1}, {"UnlockTime", 0}}}},
            {"CannonParam", {20, 20}}, {"Human", 300}, {"HumanIncrease", {10, 10}}, {"Invest", 300},
            {"InvestIncrease", {0, 0}}, {"LandWeightList", std::move(groups)},
            {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 1}, {"CannonNum", 1}}}}};
}

// Every group holds a single land, so the draw can only give that one. The weights add up to 4.
Json Groups(int a, int b, int c)
{
    return {{{"List", {a}}, {"Weight", 1}}, {{"List", {b}}, {"Weight", 1}}, {{"List", {c}}, {"Weight", 2}}};
}

// Replaces the whole regime table, so the rows given here are the only ones.
SeaWorld WorldWith(Json regimes)
{
    SeaWorld world = SeaWorld::Default();
    world.tables["regime"] = std::move(regimes);
    return world;
}

struct RegimeGame : SeaGame {
    explicit RegimeGame(const SeaWorld& world) : SeaGame(world)
    {
        // No mode: its percentages would change every figure below.
        Logic::Game::GameLogic::SelectMode(nullptr);
        RegimeLogic::InitRegime();
        RegimeLogic::StartRegime();
    }
    // Runs before the destructor of SeaGame, so the regimes go while the game still exists. One
    // test has already called OnDestroy by then, so a second call must do no harm.
    ~RegimeGame() { RegimeLogic::Instance().OnDestroy(); }
};

} // namespace

TEST(RegimeLogic, ThePlayersCountryIsNoRivalAndAGroupDrawnTwiceSharesOneRecord)
{
    int flags = 0;
    Common::Callback<std::shared_ptr<Logic::Player::RoleData>, int32_t> onFlag =
        [&flags](std::shared_ptr<Logic::Player::RoleData>, int32_t) { ++flags; };
    // Added before the game is made, because the lands are founded inside its constructor.
    Common::Messenger<std::shared_ptr<Logic::Player::RoleData>, int32_t>::AddListener(
        Common::MessengerEventDef::LAND_REGIME_FLAG, onFlag);
    {
        RegimeGame game(WorldWith({Regime(SeaGame::kHome, Groups(2, 2, 5)), Regime(SeaGame::kRival, Groups(2, 2, 5))}));
        ASSERT_EQ(RegimeLogic::RegimeList().size(), 1u);
        auto& regime = *RegimeLogic::RegimeList()[0];
        EXPECT_EQ(regime.RegimeId(), SeaGame::kRival);
        // One entry for each slot: the first two drew land 2 and point to the same record, so
        // three slots give two records and two flags.
        EXPECT_EQ(regime.RegimeLandDatas()[0], regime.RegimeLandDatas()[1]);
        EXPECT_EQ(regime.LandRecords().size(), 2u);
        EXPECT_EQ(flags, 2);
        // Each founding brings the default armed boat.
        EXPECT_EQ(regime.GetRegimeLandData(2)->BoatDatas().size(), 1u);
        EXPECT_EQ(RegimeLogic::Instance().GetRegimeLandDatas(2).size(), 1u);
    }
    Common::Messenger<std::shared_ptr<Logic::Player::RoleData>, int32_t>::RemoveListener(
        Common::MessengerEventDef::LAND_REGIME_FLAG, onFlag);
}

TEST(RegimeLogic, EveryYearTheGrownTotalsAreSharedOutByWeight)
{
    RegimeGame game(WorldWith({Regime(SeaGame::kRival, Groups(2, 2, 5))}));
    auto& regime = *RegimeLogic::RegimeList()[0];
    game.Seconds(12);
    EXPECT_EQ(regime.TotalHuman(), 330);
    EXPECT_EQ(regime.TotalFunds(), 3300);
    auto isle = regime.GetRegimeLandData(2);
    auto far = regime.GetRegimeLandData(5);
    // Two slots of weight 1 of 4 on the Isle, one of weight 2 on Far: population moves in
    // by share, investment becomes whole tasks of 100 (each +50 prosperity).
    EXPECT_EQ(isle->TotalHuman(), 164u);
    EXPECT_EQ(far->TotalHuman(), 165u);
    // Half of the 300 invested is 150: one task takes 100 and the rest waits.
    EXPECT_EQ(far->CurInvest(), 50);
    EXPECT_GT(isle->BoatDatas().size(), 1u); // bought armed boats with its funds
    EXPECT_LT(isle->CurFunds(), 1001 + 50);
}

TEST(RegimeLogic, BoatsNotYetOnOfferAreNotBoughtAndTheFundsWait)
{
    // An unlock time of 600 keeps the boat off the market for the whole test; the one boat found
    // later came with the founding.
    RegimeGame game(WorldWith({Regime(SeaGame::kRival, Groups(2, 2, 5), 600)}));
    auto& regime = *RegimeLogic::RegimeList()[0];
    game.Seconds(12);
    auto far = regime.GetRegimeLandData(5);
    EXPECT_EQ(far->BoatDatas().size(), 1u);
    // Half of 3300, with nothing spent.
    EXPECT_EQ(far->CurFunds(), 1650);
}

TEST(RegimeLogic, HostilityRisesWhereThePlayerWorksAndAProsperousRivalLooksOn)
{
    RegimeGame game(WorldWith({Regime(SeaGame::kRival, Groups(2, 2, 5))}));
    auto isle = RegimeLogic::RegimeList()[0]->GetRegimeLandData(2);
    auto land = Logic::Land::LandLogic::GetLandDataById(2);
    ASSERT_TRUE(land);
    game.Seconds(12);
    EXPECT_EQ(isle->EnemyValue(), 0); // the player has no work there yet
    land->BuildLandEvent(false);
    game.Seconds(12);
    EXPECT_EQ(isle->EnemyValue(), 10);
    // More than the 10 there is, so the value stops at 0.
    RegimeLogic::ReduceEnemyValue(25);
    EXPECT_EQ(isle->EnemyValue(), 0);
}

TEST(RegimeLogic, ALostLandIsFoundedAgainAtTheNextShareOut)
{
    RegimeGame game(WorldWith({Regime(SeaGame::kRival, Groups(2, 2, 5))}));
    auto& regime = *RegimeLogic::RegimeList()[0];
    // The record stays in the regime and only loses its settlement and boats, so the same pointer
    // is seen filled again after the year. Until then the lookup by land leaves it out.
    regime.ReleaseRegimeLandData(5);
    auto far = regime.GetRegimeLandData(5);
    EXPECT_EQ(far->CurSettlement(), nullptr);
    EXPECT_TRUE(far->BoatDatas().empty());
    EXPECT_TRUE(RegimeLogic::Instance().GetRegimeLandDatas(5).empty());
    game.Seconds(12);
    EXPECT_NE(far->CurSettlement(), nullptr);
    EXPECT_FALSE(far->BoatDatas().empty());
}

TEST(RegimeLogic, TeardownGivesBackEveryTimer)
{
    size_t before = 0;
    {
        RegimeGame game(WorldWith({Regime(SeaGame::kRival, Groups(2, 2, 5))}));
        before = Logic::Time::TimeLogic::TimersInUse();
        RegimeLogic::Instance().OnDestroy();
        // With one rival there is one timer to give back; the lands hold none.
        EXPECT_EQ(Logic::Time::TimeLogic::TimersInUse(), before - 1);
        EXPECT_TRUE(RegimeLogic::RegimeList().empty());
    }
}

// A growth range reaching the type's limit is drawn over its whole width: its top cannot
// overflow into a range that only ever gives its minimum.
TEST(RegimeLogic, AGrowthRangeUpToTheIntegerLimitStillGrows)
{
    Json regime = Regime(SeaGame::kRival, Groups(2, 2, 5));
    regime["HumanIncrease"] = {0, INT32_MAX};
    RegimeGame game(WorldWith({regime}));
    game.Seconds(12);
    // The growth is drawn at random from the full range, so only its direction can be checked.
    EXPECT_GT(RegimeLogic::RegimeList()[0]->TotalHuman(), 300);
}

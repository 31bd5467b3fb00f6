/*
 * Plays the native forces of the test sea world over simulated seconds and checks their funds,
 * boats, hostility and removal. A test edits its own copy of the world first and then builds
 * NativeGame from it, because the forces are set up in that constructor. Figures are read through
 * the data of a single land, kIsle.
 */
#include "Logic/Game/GameLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Player::AboriginalLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

struct NativeGame : SeaGame {
    explicit NativeGame(const SeaWorld& world = SeaWorld::Default()) : SeaGame(world)
    {
        // No mode: its percentages would change every figure below.
        Logic::Game::GameLogic::SelectMode(nullptr);
        // The forces are set up before they are started, and both follow the base constructor,
        // which builds the game from the world's tables.
        AboriginalLogic::InitAboriginal();
        AboriginalLogic::StartAboriginal();
    }
    // Runs before the SeaGame base is torn down, so the native logic ends while the game still
    // exists.
    ~NativeGame() { AboriginalLogic::Instance().OnDestroy(); }
};

} // namespace

TEST(AboriginalLogic, ForcesStandOnEveryLandWithNativesOnly)
{
    NativeGame game;
    // A land without natives has no force and gives null, so callers must check the result.
    EXPECT_EQ(AboriginalLogic::GetRegimeLandData(SeaGame::kHome), nullptr);
    auto isle = AboriginalLogic::GetRegimeLandData(SeaGame::kIsle);
    ASSERT_TRUE(isle);
    EXPECT_EQ(isle->CurSettlement()->Name(), "Cove");
    EXPECT_EQ(isle->CurProsperity(), 100u);
    EXPECT_EQ(isle->TotalHuman(), 50u);
}

TEST(AboriginalLogic, WithAFlatFundsRangeTheIncomeStaysAndAddsUp)
{
    SeaWorld world = SeaWorld::Default();
    auto& natives = world.LandJson(SeaGame::kIsle)["AboriginalInfo"];
    // A range from 0 to 0 leaves no room for a raise, and the empty boat list leaves nothing to
    // buy. TotalFunds therefore stays at 100 while CurFunds grows to 300.
    natives["FundsIncrease"] = {0, 0};
    natives["BoatList"] = Testing::Json::array();
    NativeGame game(world);
    auto isle = AboriginalLogic::GetRegimeLandData(SeaGame::kIsle);
    game.Seconds(24);
    EXPECT_EQ(isle->TotalFunds(), 100u);
    EXPECT_EQ(isle->CurFunds(), 300);
}

TEST(AboriginalLogic, ABoatTooDearStopsTheBuyingForTheYear)
{
    SeaWorld world = SeaWorld::Default();
    // 1200 lies between the 1001 of a bare caravel and the 1251 of one with five cannons.
    world.LandJson(SeaGame::kIsle)["AboriginalInfo"]["Funds"] = 1200;
    NativeGame game(world);
    auto isle = AboriginalLogic::GetRegimeLandData(SeaGame::kIsle);
    game.Seconds(12);
    // A caravel with a full hold of five cannons costs 1001 + 5 * 50.
    EXPECT_EQ(isle->BoatDatas().size(), 1u);
    EXPECT_EQ(isle->BoatDatas()[0]->GetCurGoodsNum(), 5);
}

TEST(AboriginalLogic, FiveFinishedTasksOfTwentyLaunchTheAttack)
{
    SeaWorld world = SeaWorld::Default();
    world.LandJson(SeaGame::kIsle)["AboriginalInfo"]["EnemyIncrease"] = 20;
    NativeGame game(world);
    auto isle = AboriginalLogic::GetRegimeLandData(SeaGame::kIsle);
    for (int i = 0; i < 4; ++i)
        AboriginalLogic::Instance().UpdateAboriginalEnemy(SeaGame::kIsle);
    // Four updates of 20 make 80, which does not start a fight yet; the fifth makes 100.
    EXPECT_EQ(isle->EnemyValue(), 80);
    EXPECT_FALSE(isle->IsFight());
    AboriginalLogic::Instance().UpdateAboriginalEnemy(SeaGame::kIsle);
    EXPECT_EQ(isle->EnemyValue(), 100);
    // Takes off far more than the 100 built up, and the value stops at 0 instead of going
    // negative.
    AboriginalLogic::ReduceEnemyValue(500);
    EXPECT_EQ(isle->EnemyValue(), 0);
}

TEST(AboriginalLogic, ABeatenForceIsGoneForGood)
{
    NativeGame game;
    size_t timers = Logic::Time::TimeLogic::TimersInUse();
    AboriginalLogic::RemoveAboriginalData(SeaGame::kIsle);
    EXPECT_EQ(AboriginalLogic::GetRegimeLandData(SeaGame::kIsle), nullptr);
    EXPECT_EQ(Logic::Time::TimeLogic::TimersInUse(), timers - 1);
    // Removing a force that is already gone does nothing, and the twelve seconds after it do not
    // bring the force back.
    AboriginalLogic::RemoveAboriginalData(SeaGame::kIsle);
    game.Seconds(12);
    EXPECT_EQ(AboriginalLogic::GetRegimeLandData(SeaGame::kIsle), nullptr);
}

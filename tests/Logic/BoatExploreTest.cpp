/*
 * Sends a boat to explore and follows the explored figure of the land second by second. The order
 * starts a work task that first travels and then adds the boat's search value each second until
 * another order replaces it. The other two tests change that value with a buff, after and before
 * the order is given.
 */
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatExplore.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Logic::Boat::BoatExplore;
using Logic::Land::LandLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

TEST(BoatExplore, ExploringEverySecondUnlocksGoodsAndLiftsTheFog)
{
    SeaGame game;
    LandLogic::CheckUnlockFog();
    auto boat = game.FirstBoat();
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Search, SeaGame::kIsle));
    game.Seconds(2);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kIsle);
    // The boat has arrived after two seconds but has not yet worked a full second, so nothing is
    // explored.
    EXPECT_EQ(isle->Explore(), 0u);
    auto* task = dynamic_cast<BoatExplore*>(boat->CurWorkData().get());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->CurExploreProcess(), Logic::Boat::ExploreProcess::Work);
    game.Seconds(1);
    EXPECT_EQ(isle->Explore(), 5u);
    // IsLock is expected to be true with 5 explored, past the 4 that silk needs, so do not read
    // true as still closed.
    EXPECT_TRUE(isle->ProductList()[1].IsLock()) << "silk needs 4";
    EXPECT_EQ(isle->CurLandBuildProcess(), Common::LandBuildProcess::Settlement);
    game.Seconds(3);
    EXPECT_EQ(isle->Explore(), 20u);
    EXPECT_NE(LandLogic::GetLandDataById(SeaGame::kFar), nullptr) << "the fog at 20 lifted";
    EXPECT_EQ(boat->CurBoatState(), BoatState::Search);
    game.Seconds(10);
    // Ten more seconds at 5 each bring 20 to 70.
    EXPECT_EQ(isle->Explore(), 70u) << "until another order comes";

    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    game.Seconds(10);
    EXPECT_EQ(isle->Explore(), 70u);
}

TEST(BoatExplore, TheTaskKeepsTheSearchValueOfTheOrder)
{
    SeaWorld world = SeaWorld::Default();
    world.tables["buff"].push_back({{"BuffId", 41}, {"Name", "Lookouts"}, {"SubType", "BoatProperty"},
                                    {"Param1", "Search"}, {"Param2", 0}, {"Describe", "+{0}%"}});
    SeaGame game(world);
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Search, SeaGame::kHome));
    // Raises the boat's value from 5 to 10 after the order was given. The task goes on with the
    // old one, so three seconds give 15 and not 30.
    Logic::Buff::BuffLogic::AddBuff(41, 100);
    boat->UpdateBoatProperty();
    ASSERT_EQ(boat->GetAttributeValue(Common::BoatAttr::Search), 10);
    game.Frame(1 + 3 * SeaGame::kFps); // arrival at the next check, then three seconds
    EXPECT_EQ(LandLogic::GetLandDataById(SeaGame::kHome)->Explore(), 15u);
}

TEST(BoatExplore, ANegativeSearchValueExploresNothing)
{
    SeaWorld world = SeaWorld::Default();
    world.tables["buff"].push_back({{"BuffId", 41}, {"Name", "Fog"}, {"SubType", "BoatProperty"}, {"Param1", "Search"},
                                    {"Param2", 0}, {"Describe", "{0}%"}});
    SeaGame game(world);
    Logic::Buff::BuffLogic::AddBuff(41, -200);
    auto boat = game.FirstBoat();
    // The base of 5 less 200 percent is 5 - 10 = -5.
    ASSERT_EQ(boat->GetAttributeValue(Common::BoatAttr::Search), -5);
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Search, SeaGame::kIsle));
    game.Seconds(10);
    // Ten seconds leave plenty of time for work after the voyage, yet the figure must neither fall
    // below 0 nor wrap round.
    EXPECT_EQ(LandLogic::GetLandDataById(SeaGame::kIsle)->Explore(), 0u);
}

#include "AutoPlay/HeadlessMap.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Fight/FightLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using AutoPlay::HeadlessMap;
using Logic::Fight::FightLogic;
using Testing::SeaGame;

// The beaten side's flag goes at the next frame boundary: the result is applied only then.
TEST(WholeGameMap, AcknowledgesAFlagRemovalAtTheNextBoundary)
{
    Testing::SeaBattle battle;
    battle.answerFlags = false; // only the headless map answers
    // Built before the boat is placed, so that the sail count below can show the map heard of it.
    HeadlessMap map;
    battle.FleetBoatAt(SeaGame::kIsle, 20);
    EXPECT_GT(map.Sails(), 0);
    auto force = battle.Attack(SeaGame::kIsle, {1});
    ASSERT_TRUE(battle.FightUntilResult(SeaGame::kIsle));
    ASSERT_TRUE(battle.CloseTips());
    // Closing the tips only asks for the removal. The force stays in the fight until the map
    // acknowledges, and that call ends the battle and drops its data.
    EXPECT_EQ(map.FlagRemovals(), 1);
    EXPECT_TRUE(force->IsFight()) << "applied before the flag was gone";
    map.AcknowledgeFlagRemovals();
    EXPECT_FALSE(force->IsFight());
    EXPECT_EQ(FightLogic::GetFightLandData(SeaGame::kIsle), nullptr);
    map.AcknowledgeFlagRemovals(); // nothing left to answer
    EXPECT_EQ(map.FlagRemovals(), 1);
}

// Each broadcast runs its callback once, so one start and two resets give counts of 1 and 2.
TEST(WholeGameMap, ReportsTheGameStartAndTheMapReset)
{
    HeadlessMap map;
    int starts = 0;
    int resets = 0;
    map.SetOnGameStart([&] { ++starts; });
    map.SetOnMapReset([&] { ++resets; });
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::GAME_START);
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::MAP_RESET);
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::MAP_RESET);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(resets, 2);
}

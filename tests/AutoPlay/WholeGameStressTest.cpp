/*
 * Checks the enlarged world used for stress runs, first as loaded data and then by playing a whole
 * game on it. The first test compares the static data with the requested shape and with counts
 * taken from the default world. The second plays to the end with a scripted player and looks at
 * the peak load as well as the checks shared by whole-game tests.
 */
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StressWorld.h"
#include "AutoPlay/WorldLoader.h"
#include "Data/StaticData.h"
#include "Logic/Land/LandLogic.h"
#include "Support/RecordingWindows.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using AutoPlay::StressWorldShape;

namespace {

class WholeGameStressTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::ResetCalendar(); }
    // Whole games and world loads change state that outlives a test, so it is reset after each
    // one.
    void TearDown() override { Testing::ResetAfterWholeGames(); }

    // Small enough for a test, large enough to run past the default world everywhere.
    const StressWorldShape shape{150, 10, 25, 40, 3};
};

} // namespace

TEST_F(WholeGameStressTest, GrowsTheDefaultWorldToTheShape)
{
    ASSERT_EQ(AutoPlay::LoadWorld(Testing::DefaultResDir()), "");
    // Both counts are taken now because the next load changes the same static tables.
    const size_t defaultLands = Data::StaticData::LandMgr().AllLand().Size();
    const size_t defaultKnown = Data::StaticData::LandMgr().DefaultUnlockList().size();
    ASSERT_EQ(AutoPlay::LoadStressWorld(Testing::DefaultResDir(), shape), "");
    EXPECT_EQ(Data::StaticData::LandMgr().AllLand().Size(), 150u);
    EXPECT_EQ(Data::StaticData::RegimeMgr().GetAllRegimeList().size(), 10u);
    const auto* first = Data::StaticData::InitialMgr().GetInitials().front();
    EXPECT_EQ(first->BoatList().size(), 40u);
    for (const auto* regime : Data::StaticData::RegimeMgr().GetAllRegimeList())
        EXPECT_EQ(regime->HumanIncrease()[1], 25) << regime->RegimeId();
    // Every copy is known from the start, and every known land can be sailed to from home.
    const auto& known = Data::StaticData::LandMgr().DefaultUnlockList();
    // Added lands are the target less the default ones, and all of them start known. With 20
    // default lands of which 5 were known, this would expect 5 + 130 = 135.
    EXPECT_EQ(known.size(), defaultKnown + 150 - defaultLands);
    // The graph is built from the static data just loaded, and a land with no route from the first
    // setup's home fails under its own id.
    auto graph = Logic::Land::LandLogic::MakeRouteGraph();
    for (int32_t id : known)
        EXPECT_TRUE(graph.SearchPath(first->LandId(), id, first->LandId()).has_value()) << id;
}

TEST_F(WholeGameStressTest, AWholeGameOnTheStressWorldLeavesNothingBehind)
{
    ASSERT_EQ(AutoPlay::LoadStressWorld(Testing::DefaultResDir(), shape), "");
    AutoPlay::HeadlessGame game(10);
    AutoPlay::ScriptedPlayer player(5);
    game.SetPlayer(&player);
    const AutoPlay::GameSetup setup{Testing::CountryIds().front(), Testing::ModeIds().back(), 9};
    const auto played = Testing::PlayCheckedGame(game, setup, "stress");
    ASSERT_TRUE(played.ended);
    // These floors show that the game really ran at stress size: a run that ended properly but
    // stayed small would fail here.
    EXPECT_GT(played.end.landsKnown, 100u);
    EXPECT_GT(game.PeakTimersInUse(), 300u);
}

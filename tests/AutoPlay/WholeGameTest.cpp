#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/WorldLoader.h"
#include "Data/StaticData.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;
using AutoPlay::GamePhase;
using AutoPlay::GameSetup;
using AutoPlay::HeadlessGame;
using AutoPlay::ScriptedPlayer;

namespace {

using WholeGameTest = Testing::DefaultWorldTest;

std::string Name(const GameSetup& setup, int round)
{
    return "country " + std::to_string(setup.countryId) + " mode " + std::to_string(setup.modeId) + " game " +
           std::to_string(round);
}

} // namespace

// One game at the game's own rate: the calendar runs its 912 months to 1576-01, the player
// works the whole map, and the way home leaves nothing behind.
TEST_F(WholeGameTest, OneGameAtSixtyFramesASecond)
{
    HeadlessGame game(60);
    ScriptedPlayer player(30);
    game.SetPlayer(&player);
    EXPECT_EQ(game.Windows().Shown().logins, 1);
    const GameSetup setup{Testing::CountryIds().front(), Testing::ModeIds().front(), 1};
    const auto played = Testing::PlayCheckedGame(game, setup, Name(setup, 1));
    ASSERT_TRUE(played.ended);

    const auto* country = Data::StaticData::InitialMgr().GetInitialById(setup.countryId);
    EXPECT_EQ(played.startCoin, static_cast<uint64_t>(country->Coin()));
    EXPECT_EQ(played.startFleet, country->BoatList().size());
    EXPECT_EQ(played.end.year, 1576);
    EXPECT_EQ(played.end.month, 1);
    // 912 running seconds, and never less: paused frames come on top.
    EXPECT_GE(game.GameFrame(), 912 * 60);
    EXPECT_GE(game.Windows().Shown().dialogues, 1); // the opening one
    EXPECT_EQ(game.Windows().Shown().results, 1);
    EXPECT_GT(played.end.landsKnown, played.start.landsKnown);
    EXPECT_GT(played.end.landsWorked, 0u);
    const auto& done = player.Done();
    EXPECT_GT(done.tradeOrders, 0);
    EXPECT_GT(done.exploreOrders, 0);
    EXPECT_GT(done.worksStarted, 0);
    EXPECT_GT(done.tasksQueued, 0);
    EXPECT_GT(done.researchStarted, 0);
    EXPECT_GT(done.boatsOrdered, 0);
    EXPECT_GT(game.Map().Sails(), 0);
    EXPECT_GT(game.PeakTimersInUse(), 2u);
}

// Every country in every mode, each played twice in a row with the same seed on the
// manual clock at 10 frames a second (the calendar is exact at any rate): the second game
// starts from nothing of the first and comes out the same, bit for bit.
TEST_F(WholeGameTest, EveryCountryInEveryModeTwiceInARow)
{
    HeadlessGame game(10);
    ScriptedPlayer player(5);
    game.SetPlayer(&player);
    const auto countries = Testing::CountryIds();
    const auto modes = Testing::ModeIds();
    EXPECT_EQ(countries.size(), 6u);
    EXPECT_EQ(modes.size(), 3u);
    uint64_t seed = 100;
    for (int32_t country : countries)
        for (int32_t mode : modes) {
            const GameSetup setup{country, mode, ++seed};
            const auto first = Testing::PlayCheckedGame(game, setup, Name(setup, 1));
            const auto second = Testing::PlayCheckedGame(game, setup, Name(setup, 2));
            ASSERT_TRUE(first.ended && second.ended) << Name(setup, 2);
            const auto* info = Data::StaticData::InitialMgr().GetInitialById(country);
            EXPECT_EQ(second.startCoin, static_cast<uint64_t>(info->Coin())) << Name(setup, 2);
            EXPECT_EQ(second.startFleet, info->BoatList().size()) << Name(setup, 2);
            EXPECT_EQ(second.startHistory, first.startHistory) << Name(setup, 2);
            EXPECT_EQ(second.start.hash, first.start.hash) << Name(setup, 2);
            EXPECT_EQ(second.end.hash, first.end.hash) << Name(setup, 2);
            EXPECT_EQ(first.end.year, 1576) << Name(setup, 1);
        }
}

// A harness that goes in the middle of a game takes the game with it and leaves the
// process as a fresh one: nothing of the game, the calendar unpaused, no mode.
TEST_F(WholeGameTest, AGameLeftUnfinishedGoesWithTheHarness)
{
    {
        HeadlessGame game(10);
        ScriptedPlayer player(5);
        game.SetPlayer(&player);
        ASSERT_EQ(game.StartGame({Testing::CountryIds().front(), Testing::ModeIds().back(), 3}), "");
        for (int i = 0; i < 1000 && game.Phase() != GamePhase::Playing; ++i)
            game.RunFrames(1);
        ASSERT_EQ(game.Phase(), GamePhase::Playing);
        game.RunFrames(100 * game.Fps());
        ASSERT_FALSE(Logic::Land::LandLogic::AllLandData().empty());
        ASSERT_NE(Logic::Game::GameLogic::SelectModeInfo(), nullptr);
    }
    Testing::ExpectNothingLeft("unfinished");
    EXPECT_EQ(Logic::Game::GameLogic::SelectModeInfo(), nullptr);
}

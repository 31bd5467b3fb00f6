#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/WorldLoader.h"
#include "Engine/Random.h"
#include "Logic/GameRandom.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using AutoPlay::GamePhase;
using AutoPlay::GameSetup;
using AutoPlay::HeadlessGame;
using AutoPlay::ScriptedPlayer;

namespace {

class WholeGameDeterminismTest : public Testing::DefaultWorldTest {
protected:
    GameSetup Setup(uint64_t seed) const { return {Testing::CountryIds().back(), Testing::ModeIds()[1], seed}; }
};

} // namespace

// Same data, seed, script and frame rate: the same game, bit for bit, at the game's rate.
TEST_F(WholeGameDeterminismTest, TheSameGameTwiceAtSixtyFramesASecond)
{
    HeadlessGame game(60);
    ScriptedPlayer player(20);
    game.SetPlayer(&player);
    const auto first = Testing::PlayCheckedGame(game, Setup(5), "first");
    const auto firstDone = player.Done().tasksQueued;
    const auto second = Testing::PlayCheckedGame(game, Setup(5), "second");
    ASSERT_TRUE(first.ended && second.ended);
    EXPECT_EQ(second.end.hash, first.end.hash);
    EXPECT_EQ(player.Done().tasksQueued, firstDone);
}

TEST_F(WholeGameDeterminismTest, AnotherSeedIsAnotherGame)
{
    HeadlessGame game(10);
    ScriptedPlayer player(5);
    game.SetPlayer(&player);
    const auto first = Testing::PlayCheckedGame(game, Setup(5), "seed 5");
    const auto second = Testing::PlayCheckedGame(game, Setup(6), "seed 6");
    ASSERT_TRUE(first.ended && second.ended);
    EXPECT_NE(second.end.hash, first.end.hash);
}

// A game is chosen on a whole second of the clock, whatever frame the choice came in, so
// that every game's frames fall alike on the clock.
TEST_F(WholeGameDeterminismTest, AGameIsChosenOnAWholeSecond)
{
    HeadlessGame game(10);
    for (int i = 0; i < 3; ++i)
        game.RunFrames(1);
    ASSERT_EQ(game.StartGame(Setup(1)), "");
    EXPECT_NE(game.StartGame(Setup(1)), "") << "one choice at a time";
    while (game.Phase() == GamePhase::Home)
        game.RunFrames(1);
    EXPECT_EQ(game.Frame() % 10, 0);
    EXPECT_NE(game.StartGame(Setup(1)), "") << "not while a game runs";
}

TEST_F(WholeGameDeterminismTest, TheHarnessRefusesAnUnknownCountryOrMode)
{
    HeadlessGame game(10);
    EXPECT_EQ(game.StartGame({999, Testing::ModeIds().front(), 1}), "no country 999");
    EXPECT_EQ(game.StartGame({Testing::CountryIds().front(), 999, 1}), "no mode 999");
    EXPECT_EQ(game.Phase(), GamePhase::Home);
}

// The player draws from a generator of its own: its turns leave the game's draws alone.
TEST_F(WholeGameDeterminismTest, ThePlayersDrawsLeaveTheGamesGeneratorAlone)
{
    HeadlessGame game(10);
    Logic::SeedGameRandom(42);
    Engine::Random expected = Logic::GameRandom();
    ScriptedPlayer player(1);
    player.OnGameStart(42);
    for (int64_t frame = 0; frame < 50; ++frame)
        player.OnFrame(frame);
    EXPECT_EQ(player.Done().turns, 50);
    EXPECT_EQ(Logic::GameRandom().NextU32(), expected.NextU32());
}

// The player takes a turn on every Nth frame of the running game, from its first frame.
TEST_F(WholeGameDeterminismTest, ThePlayerActsEveryNFrames)
{
    HeadlessGame game(10);
    ScriptedPlayer player(7);
    game.SetPlayer(&player);
    const auto played = Testing::PlayCheckedGame(game, Setup(3), "every 7");
    ASSERT_TRUE(played.ended);
    EXPECT_EQ(player.Done().turns, (game.GameFrame() - 1) / 7 + 1);
}

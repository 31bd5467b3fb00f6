#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StressWorld.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Logic/ReleaseLater.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Kestrola::Vexo;
using AutoPlay::GamePhase;
using AutoPlay::GameSetup;
using AutoPlay::HeadlessGame;
using AutoPlay::ScriptedPlayer;
using Logic::ReleaseLater;

namespace {

using Held = std::vector<std::shared_ptr<const void>>;

void HoldBoats(const Logic::Player::RoleData::BoatList& boats, Held& held)
{
    for (const auto& boat : boats) {
        held.push_back(boat);
        held.push_back(boat->CurWorkData());
    }
}

// Everything of the game the logic reaches: lands, forces, every boat and its task, battles.
Held GameObjects()
{
    Held held;
    for (const auto& land : Logic::Land::LandLogic::AllLandData())
        held.push_back(land);
    for (const auto& [landId, natives] : Logic::Player::AboriginalLogic::DicAboriginalMap()) {
        held.push_back(natives);
        HoldBoats(natives->BoatDatas(), held);
    }
    for (const auto& regime : Logic::Player::RegimeLogic::RegimeList())
        for (const auto& holding : regime->LandRecords()) {
            held.push_back(holding);
            HoldBoats(holding->BoatDatas(), held);
        }
    HoldBoats(Logic::Boat::BoatLogic::CurAllBoatDataList(), held);
    for (const auto& fight : Logic::Fight::FightLogic::DicFightLandMap())
        held.push_back(fight);
    std::erase(held, nullptr);
    return held;
}

std::vector<std::weak_ptr<const void>> Watch(const Held& held) { return {held.begin(), held.end()}; }

size_t StillAlive(const std::vector<std::weak_ptr<const void>>& watched)
{
    size_t alive = 0;
    for (const auto& w : watched)
        alive += !w.expired();
    return alive;
}

// Plays the game to its result window and returns what the game then holds; the rest of
// the game, its teardown and the way home, runs on.
Held PlayToResult(HeadlessGame& game, const GameSetup& setup)
{
    EXPECT_EQ(game.StartGame(setup), "");
    for (int64_t i = 0; i < game.FrameBudget() && game.Phase() != GamePhase::Result; ++i)
        game.RunFrames(1);
    EXPECT_EQ(game.Phase(), GamePhase::Result);
    Held held = GameObjects();
    EXPECT_FALSE(held.empty());
    for (int64_t i = 0; i < game.FrameBudget() && !game.Ended(); ++i)
        game.RunFrames(1);
    EXPECT_TRUE(game.Ended());
    return held;
}

class WholeGameTeardownTest : public Testing::DefaultWorldTest {
protected:
    static GameSetup Setup(uint64_t seed) { return {Testing::CountryIds().front(), Testing::ModeIds().back(), seed}; }
};

} // namespace

// The teardown lets go of the fleets without touching each boat: nothing of the old game is
// reachable from the logic any more, and once released nothing of it is left alive (a boat
// or force that still held another would never be freed).
TEST_F(WholeGameTeardownTest, AnEndedGameIsReachableFromNothingAndIsFreedWhole)
{
    ASSERT_EQ(AutoPlay::LoadStressWorld(Testing::DefaultResDir(), {150, 10, 25, 40, 3}), "");
    HeadlessGame game(10);
    ScriptedPlayer player(5);
    game.SetPlayer(&player);
    const auto watched = Watch(PlayToResult(game, Setup(2)));
    Testing::ExpectNothingLeft("stress");
    ReleaseLater::ReleaseAll();
    EXPECT_EQ(StillAlive(watched), 0u);
}

// The old game still being let go of while the next is played changes nothing of the next:
// here all of it is held alive through the whole next game.
TEST_F(WholeGameTeardownTest, TheNextGamePlaysAlikeWhileTheOldOneIsStillAlive)
{
    uint64_t expected = 0;
    {
        HeadlessGame game(10);
        ScriptedPlayer player(5);
        game.SetPlayer(&player);
        PlayToResult(game, Setup(3));
        ReleaseLater::ReleaseAll();
        const auto next = Testing::PlayCheckedGame(game, Setup(4), "after a full release");
        ASSERT_TRUE(next.ended);
        expected = next.end.hash;
    }
    HeadlessGame game(10);
    ScriptedPlayer player(5);
    game.SetPlayer(&player);
    Held old = PlayToResult(game, Setup(3));
    const auto watched = Watch(old);
    const auto next = Testing::PlayCheckedGame(game, Setup(4), "with the old game alive");
    ASSERT_TRUE(next.ended);
    EXPECT_EQ(next.end.hash, expected);
    EXPECT_EQ(StillAlive(watched), watched.size()) << "held by the test through the next game";
    old.clear();
    ReleaseLater::ReleaseAll();
    EXPECT_EQ(StillAlive(watched), 0u);
}

#include "AutoPlay/LogReplay.h"
#include "AutoPlay/ScreensGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StateHash.h"
#include "AutoPlay/WorldLoader.h"
#include "Backend/Null/NullBackend.h"
#include "Engine/Clock.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/WholeGame.h"
#include "Toolkit/Stage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using AutoPlay::GamePhase;
using AutoPlay::GameSetup;
using AutoPlay::OrderLog;

namespace {

struct ScreensRun {
    std::vector<uint64_t> hashes;
    std::map<std::string, int64_t> clicks;
    OrderLog log;
};

// Games one after another through the screens on the Null backend at 1280 x 720, each to
// the result window and home again, checked on the way; the screens game goes at the end.
ScreensRun PlayThroughScreens(const std::vector<GameSetup>& setups, int fps, int actEvery)
{
    ScreensRun run;
    Engine::ManualClock clock(fps);
    Engine::SetClock(&clock);
    {
        Backend::NullFontMetrics fonts;
        Toolkit::Stage stage(fonts, {1280, 720});
        AutoPlay::ScreensGame game(stage, clock, Testing::DefaultResDir());
        AutoPlay::ScriptedPlayer player(actEvery);
        game.SetPlayer(&player);
        for (const auto& setup : setups) {
            const std::string name = "country " + std::to_string(setup.countryId) + " mode " +
                                     std::to_string(setup.modeId) + " seed " + std::to_string(setup.seed);
            EXPECT_EQ(game.StartGame(setup), "") << name;
            EXPECT_TRUE(game.PlayToEnd(game.FrameBudget())) << name;
            EXPECT_EQ(game.Phase(), GamePhase::Home) << name;
            if (!game.LastSummary())
                break;
            EXPECT_EQ(game.LastSummary()->year, 1576) << name;
            EXPECT_GT(game.PeakTimersInUse(), 2u) << name;
            Testing::ExpectNothingLeft(name);
            run.hashes.push_back(game.LastSummary()->hash);
        }
        EXPECT_EQ(game.Recorder().Unplaced(), 0) << "every pause and resume has its place in the log";
        run.clicks = game.Hands().Clicks();
        run.log = game.Log();
    }
    Engine::SetClock(nullptr);
    return run;
}

// The log's games on the seams, the stand-ins answering from it: the hash of each game.
std::vector<uint64_t> ReplayOnTheSeams(const OrderLog& log)
{
    EXPECT_EQ(AutoPlay::LoadWorld(Testing::DefaultResDir()), "");
    AutoPlay::LogReplay replay(log);
    AutoPlay::HeadlessGame game(log.Fps(), &replay);
    std::vector<uint64_t> hashes;
    bool wasHome = true;
    for (int64_t end = replay.LastFrame() + game.FrameBudget(); game.Frame() < end;) {
        game.RunFrames(1);
        const bool home = game.Phase() == GamePhase::Home;
        if (home && !wasHome && game.LastSummary())
            hashes.push_back(game.LastSummary()->hash);
        wasHome = home;
        if (replay.Done() && home)
            break;
    }
    EXPECT_EQ(replay.Divergence(), "");
    EXPECT_TRUE(replay.Done()) << "the log's last entry acted";
    return hashes;
}

std::vector<std::string> HashTexts(const std::vector<uint64_t>& hashes)
{
    std::vector<std::string> texts;
    for (uint64_t hash : hashes)
        texts.push_back(AutoPlay::StateHash::ToText(hash));
    return texts;
}

class ScreensGameTest : public Testing::DefaultWorldTest {};

// Each country plays every mode in a row through the screens, at ten frames a second with
// a turn every half second; the log of the three games, replayed on the seams, ends each
// with the hash the screens game had.
class ScreensGameCountryTest : public ScreensGameTest, public ::testing::WithParamInterface<size_t> {};

} // namespace

TEST_P(ScreensGameCountryTest, EveryModeToTheResultAndHomeAgainReplaysToTheSameHashes)
{
    const auto countries = Testing::CountryIds();
    ASSERT_LT(GetParam(), countries.size());
    std::vector<GameSetup> setups;
    for (int32_t mode : Testing::ModeIds())
        setups.push_back({countries[GetParam()], mode, 40 + GetParam() * 3 + setups.size()});
    const ScreensRun run = PlayThroughScreens(setups, 10, 5);
    ASSERT_EQ(run.hashes.size(), setups.size());
    EXPECT_NE(run.hashes[0], run.hashes[1]);
    EXPECT_EQ(HashTexts(ReplayOnTheSeams(run.log)), HashTexts(run.hashes));
}

INSTANTIATE_TEST_SUITE_P(EveryCountry, ScreensGameCountryTest, ::testing::Range<size_t>(0, 6));

// One game at the game's own rate: every order went by clicks through the windows that give
// it, and the battles' windows and the result were answered by their buttons.
TEST_F(ScreensGameTest, AGameAtSixtyFramesASecondClicksThroughEveryWindow)
{
    const GameSetup setup{Testing::CountryIds().front(), Testing::ModeIds().front(), 1};
    const ScreensRun run = PlayThroughScreens({setup}, 60, 30);
    ASSERT_EQ(run.hashes.size(), 1u);
    for (const char* where :
         {"view_home.dock", "BoatOperationWindow", "OperateionWindow", "chart", "LandDetailWindow", "view_home.BoatBtn",
          "BuildBoatWindow", "view_home.n32", "BuildingWindow", "BuildingResearchWindow", "BoatsDetailWindow",
          "AddCannonWindow", "SellBoatConfirmWindow", "HostilityListWindow", "view_home.FightList", "ShipWindow",
          "AdWindow", "DialogueWindow", "FightTipWindow", "ResultWindow", "login", "view_mode", "SelecMainRegimeWindow"})
        EXPECT_GT(run.clicks.count(where) ? run.clicks.at(where) : 0, 0) << where;
    EXPECT_EQ(HashTexts(ReplayOnTheSeams(run.log)), HashTexts(run.hashes));
}

// A log with an order taken away is told apart: the replay names where it left the log.
TEST_F(ScreensGameTest, AReplayMissingAnOrderSaysWhereItLeftTheLog)
{
    const GameSetup setup{Testing::CountryIds().front(), Testing::ModeIds().front(), 5};
    const ScreensRun run = PlayThroughScreens({setup}, 10, 5);
    ASSERT_EQ(run.hashes.size(), 1u);
    OrderLog cut(run.log.Fps());
    bool dropped = false;
    for (const auto& entry : run.log.Entries()) {
        if (!dropped && entry.verb == AutoPlay::OrderVerb::BuildBoat) {
            dropped = true;
            continue;
        }
        if (entry.verb == AutoPlay::OrderVerb::Ask)
            cut.AddAsk(entry.frame, static_cast<AutoPlay::AskKind>(entry.args[0]));
        else
            cut.Add(entry);
    }
    ASSERT_TRUE(dropped);
    ASSERT_EQ(AutoPlay::LoadWorld(Testing::DefaultResDir()), "");
    AutoPlay::LogReplay replay(cut);
    AutoPlay::HeadlessGame game(cut.Fps(), &replay);
    for (int64_t end = replay.LastFrame() + game.FrameBudget(); game.Frame() < end && !replay.Done();)
        game.RunFrames(1);
    EXPECT_NE(replay.Divergence().find("the replay left the order log"), std::string::npos) << replay.Divergence();
}

/*
 * Plays rich rivals through whole game years with a limit of three boats a force, and checks that
 * buying stops there, the natives' funds are kept and the warning comes once a year for each force
 * on a land. The limit and the funds are written into the world's tables before the game starts,
 * and the rivals are then set up and started by hand. Twelve game seconds make one year.
 */
#include "Engine/Log.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Player::AboriginalLogic;
using Logic::Player::RegimeLogic;
using Testing::Json;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// Compared as text with the log, so these must follow its wording. The force and land in each line
// tell the three holdings apart, and boats=3 is the limit set below.
constexpr const char* kNativesFull =
    "RoleData boat limit reached, no more boats bought this year, force=Isle natives land=2 boats=3";
constexpr const char* kIsleFull = "RoleData boat limit reached, no more boats bought this year, force=Rival land=2 boats=3";
constexpr const char* kFarFull = "RoleData boat limit reached, no more boats bought this year, force=Rival land=5 boats=3";

// Rich rivals whose funds would buy dozens of boats a year, held to three boats a force.
SeaWorld RichWorld()
{
    SeaWorld world = SeaWorld::Default();
    world.SetCommon("ForceBoatLimit", 3);
    auto& natives = world.LandJson(SeaGame::kIsle)["AboriginalInfo"];
    // At 1251 a boat this would pay for 79 boats, so it is the limit and not the money that ends
    // the buying.
    natives["Funds"] = 100000;
    natives["FundsIncrease"] = {0, 0};
    // One regime drawing the Isle for two groups and Far for the third.
    world.tables["regime"] = {{{"RegimeId", SeaGame::kRival}, {"Name", "Rival"}, {"Funds", 100000}, {"Increase", {0, 0}},
                               {"BoatList", {{{"Id", 1}, {"UnlockTime", 0}}}}, {"CannonList", {{{"Id", 1}, {"UnlockTime", 0}}}},
                               {"CannonParam", {20, 20}}, {"Human", 300}, {"HumanIncrease", {0, 0}}, {"Invest", 0},
                               {"InvestIncrease", {0, 0}},
                               {"LandWeightList", {{{"List", {2}}, {"Weight", 1}}, {{"List", {2}}, {"Weight", 1}},
                                                   {{"List", {5}}, {"Weight", 2}}}},
                               {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 1}, {"CannonNum", 1}}}}}};
    return world;
}

struct RivalGame : SeaGame {
    RivalGame() : SeaGame(RichWorld())
    {
        // No mode: its percentages would change the funds.
        Logic::Game::GameLogic::SelectMode(nullptr);
        AboriginalLogic::InitAboriginal();
        RegimeLogic::InitRegime();
        AboriginalLogic::StartAboriginal();
        RegimeLogic::StartRegime();
    }
    ~RivalGame()
    {
        // Runs before the SeaGame base is destroyed, so the rivals are torn down while the game
        // still exists. Both logics are reached through Instance() and would otherwise carry their
        // forces into the next test.
        RegimeLogic::Instance().OnDestroy();
        AboriginalLogic::Instance().OnDestroy();
    }
};

} // namespace

TEST(ForceBoatLimit, NativesStopBuyingAtTheLimitKeepTheirFundsAndSayItOnceAYear)
{
    RivalGame game;
    auto natives = AboriginalLogic::GetRegimeLandData(SeaGame::kIsle);
    ASSERT_TRUE(natives);
    // Capturing starts after the rivals are set up, so the counts cover what is logged while the
    // years run.
    LogCapture log;
    game.Seconds(12);
    EXPECT_EQ(natives->BoatDatas().size(), 3u);
    const int32_t funds = natives->CurFunds();
    // Three boats cost 3753, which leaves 96247 of the 100000. The floor is loose, as a fourth
    // boat would still leave 94996; the check on the number of boats is what holds the limit.
    EXPECT_GT(funds, 90000) << "three boats of 1251 bought, the rest kept";
    EXPECT_EQ(log.Count(LogLevel::Warning, kNativesFull), 1u);
    game.Seconds(12);
    EXPECT_EQ(natives->BoatDatas().size(), 3u);
    EXPECT_GT(natives->CurFunds(), funds) << "the next year's income waits too";
    // The capture spans both years, so 2 means one more line, not two in the second year.
    EXPECT_EQ(log.Count(LogLevel::Warning, kNativesFull), 2u) << "one line a year";
}

TEST(ForceBoatLimit, ARegimeHoldingSharedOutTwiceAYearStopsAtTheLimitWithOneLine)
{
    RivalGame game;
    auto& regime = *RegimeLogic::RegimeList()[0];
    LogCapture log;
    game.Seconds(12);
    auto isle = regime.GetRegimeLandData(SeaGame::kIsle);
    auto far = regime.GetRegimeLandData(SeaGame::kFar);
    ASSERT_TRUE(isle && far);
    EXPECT_EQ(isle->BoatDatas().size(), 3u) << "its founding boat and two bought";
    EXPECT_EQ(far->BoatDatas().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning, kFarFull), 1u);
    // Two of the three groups draw the Isle, so its force meets the limit twice in the year. The
    // warning has to be held back for the whole year, not just for one round of buying.
    EXPECT_EQ(log.Count(LogLevel::Warning, kIsleFull), 1u) << "shared out to twice, told once";
}

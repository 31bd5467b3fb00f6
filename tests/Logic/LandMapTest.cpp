/*
 * Plays the player's map through LandLogic: which lands are known, how routes and distances come
 * out, how exploration lifts fogs, and how settlement sites, counts and taxes follow. Each test
 * builds its own SeaGame, a small world whose home is land 1, and drives it by exploring, building
 * or letting seconds pass. Fog tests first have the closed fogs gathered, by CheckUnlockFog or by
 * showing the map, and tests that listen on the shared Messenger take their listener off again at
 * the end.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/LandSettlementData.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Land::LandLogic;
using Testing::SeaGame;
using Path = std::optional<std::vector<int32_t>>;

TEST(LandMap, AGameStartsWithTheHomeAndTheVisibleLandsInOrder)
{
    SeaGame game;
    EXPECT_EQ(LandLogic::CurMainLandId(), SeaGame::kHome);
    EXPECT_EQ(Logic::Player::PlayerLogic::CurCoin(), 1000u);
    std::vector<int32_t> known;
    for (const auto& land : LandLogic::AllLandData())
        known.push_back(land->CurLandId());
    EXPECT_EQ(known, (std::vector<int32_t>{1, 2, 3, 4}));
    std::vector<int32_t> sorted;
    for (const auto& land : LandLogic::GetUnlockLandList())
        sorted.push_back(land->CurLandId());
    // This list is not in id order as AllLandData is: land 3 comes before land 2.
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(LandLogic::GetLandDataById(SeaGame::kFar), nullptr);
}

TEST(LandMap, RoutesAndTheirLengths)
{
    SeaGame game;
    struct Case {
        const char* what;
        int32_t from;
        int32_t to;
        Path route;
        std::optional<int32_t> length;
    };
    // Land 3 is the rival's home. It may be the start or the end of a route but not a stop
    // between, so 1 to 4 goes by way of 2 with length 50. A missing route gives no length at all,
    // which differs from the 0 of a route to itself.
    const Case cases[] = {
        {"a route to itself", 2, 2, std::vector<int32_t>{2}, 0},
        {"the shorter way through the rival's home is ignored", 1, 4, std::vector<int32_t>{1, 2, 4}, 50},
        {"a route may end at the rival's home", 1, 3, std::vector<int32_t>{1, 3}, 10},
        {"a boat lying at the rival's home sails away", 3, 1, std::vector<int32_t>{3, 1}, 10},
        {"a land the table does not know", 1, 99, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LandLogic::SearchPath(c.from, c.to), c.route) << c.what;
        EXPECT_EQ(LandLogic::CaculateLandSailDistance(c.from, c.to), c.length) << c.what;
    }
    // With one argument the distance is measured from the player's main land, so it equals the 1
    // to 4 case above.
    EXPECT_EQ(LandLogic::CaculateLandSailDistance(SeaGame::kCape), 50);

    // The route 1, 2, 4 becomes one leg per pair of neighbouring lands, 1 to 2 and 2 to 4, and the
    // legs together are 50 long.
    auto sail = LandLogic::CreateSailData(1, 4);
    ASSERT_EQ(sail->SailList().size(), 2u);
    EXPECT_EQ(sail->SailList()[0].StartLandId(), 1);
    EXPECT_EQ(sail->SailList()[1].StartLandId(), 2);
    EXPECT_EQ(sail->SailList()[1].CurLineInfo()->EndId(), 4);
    EXPECT_EQ(sail->Distance(), 50);
}

TEST(LandMap, ExplorationLiftsOneFogPerUpdateAndKnowsEachLandOnce)
{
    SeaGame game;
    std::vector<int32_t> lifted;
    Common::Callback<const Data::Land::FogInfo*> onFog = [&lifted](const Data::Land::FogInfo* fog) {
        lifted.push_back(fog->Id());
    };
    Common::Messenger<const Data::Land::FogInfo*>::AddListener(Common::MessengerEventDef::LAND_FOG_UNLOCK, onFog);
    LandLogic::CheckUnlockFog();
    ASSERT_EQ(LandLogic::CurLockFogList().size(), 3u);

    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    isle->UpdateExplore(35); // past both fogs of the Isle at once
    EXPECT_EQ(lifted, (std::vector<int32_t>{1}));
    ASSERT_NE(LandLogic::GetLandDataById(SeaGame::kFar), nullptr);
    // Adding nothing still runs the fog check. The Isle already stands at 35, so this call lifts
    // the second fog that the previous one left waiting.
    isle->UpdateExplore(0);
    EXPECT_EQ(lifted, (std::vector<int32_t>{1, 2}));
    isle->UpdateExplore(1000);
    EXPECT_EQ(lifted, (std::vector<int32_t>{1, 2})) << "the fixed fog never lifts";
    EXPECT_EQ(LandLogic::CurLockFogList().size(), 1u);
    EXPECT_EQ(LandLogic::AllLandData().size(), 5u) << "lands opened by two fogs are known once";

    // Recomputed from the map: only the fixed fog stays closed.
    LandLogic::CheckUnlockFog();
    EXPECT_EQ(LandLogic::CurLockFogList().size(), 1u);
    // The callback refers to a local vector, so it must not stay registered once the test returns.
    Common::Messenger<const Data::Land::FogInfo*>::RemoveListener(Common::MessengerEventDef::LAND_FOG_UNLOCK, onFog);
}

TEST(LandMap, ShowingTheMapLiftsNothingAndStartsTheMapView)
{
    SeaGame game;
    int started = 0;
    Common::Callback<> onStart = [&started] { ++started; };
    Common::Messenger<>::AddListener(Common::MessengerEventDef::LAND_MAP_START, onStart);
    // The task does its work in steps, so it is driven until Step reports that nothing is left.
    // Only then are the event and the list of closed fogs looked at.
    auto task = LandLogic::ShowLandMapSync();
    while (task.Step()) {
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(LandLogic::CurLockFogList().size(), 3u);
    LandLogic::EnterMap();
    EXPECT_EQ(started, 2);
    Common::Messenger<>::RemoveListener(Common::MessengerEventDef::LAND_MAP_START, onStart);
}

TEST(LandMap, SettlementSitesAreDrawnFromTheFreeOnesOnly)
{
    SeaGame game;
    EXPECT_EQ(LandLogic::RandomSettlement(99), nullptr);
    EXPECT_EQ(LandLogic::RandomSettlement(SeaGame::kCape), nullptr) << "no site at all";
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    isle->UpdateExplore(2);
    // Building draws a site at random from the free ones, so either Bay or Port may come out. The
    // checks below therefore compare with the site actually given and not with a fixed name.
    ASSERT_TRUE(isle->BuildLandEvent());
    auto* own = dynamic_cast<const Logic::Land::SettlementData*>(isle->CurBuildData().get());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->CurSettlementInfo(), nullptr);
    EXPECT_NE(own->CurSettlementInfo()->Name(), "Cove") << "the natives' site is never given out";
    // The one free site left is the other of Bay and Port, every time.
    for (int i = 0; i < 20; ++i) {
        const auto* next = LandLogic::RandomSettlement(SeaGame::kIsle);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->Name(), "Cove");
        EXPECT_NE(next, own->CurSettlementInfo());
    }
}

TEST(LandMap, SettlementCountAndTotalTax)
{
    SeaGame game;
    Engine::LogCapture log;
    EXPECT_EQ(LandLogic::GetSettlementTotalCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "Get Player settlement total =0"));
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    isle->UpdateExplore(2);
    ASSERT_TRUE(isle->BuildLandEvent());
    game.Seconds(12); // twelve monthly gains: 120 settlers, 240 prosperity, the first tax
    EXPECT_EQ(isle->Human(), 120u);
    EXPECT_EQ(LandLogic::GetSettlementTotalCount(), 1);
    // 120 / 10 + 240 / 4
    EXPECT_EQ(LandLogic::CaculateTotalTax(), 72u);
}

TEST(LandMap, ASettlementWithoutAFreeSiteStartsWithoutOne)
{
    // The table is changed before SeaGame is built from it. Cove becomes the Isle's whole site
    // list and is marked IsSpecify, so the draw has nothing to give.
    Testing::SeaWorld world = Testing::SeaWorld::Default();
    world.LandJson(SeaGame::kIsle)["SettlementList"] = {
        {{"Name", "Cove"}, {"Point", {0, 0}}, {"nBeyondLandId", 0}, {"IsSpecify", true}}};
    SeaGame game(world);
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    ASSERT_TRUE(isle->BuildLandEvent());
    auto* own = dynamic_cast<const Logic::Land::SettlementData*>(isle->CurBuildData().get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->CurSettlementInfo(), nullptr);
    // The missing site does not stop the building from being recorded: one entry is added, and its
    // Param1 still carries the land's id.
    ASSERT_EQ(Logic::Player::PlayerLogic::CurAccumulateList().size(), 1u);
    EXPECT_EQ(Logic::Player::PlayerLogic::CurAccumulateList()[0].Param(), "");
    EXPECT_EQ(Logic::Player::PlayerLogic::CurAccumulateList()[0].Param1(), SeaGame::kIsle);
    game.Seconds(1);
    EXPECT_EQ(isle->Human(), 10u) << "it grows all the same";
}

/*
 * Runs BoatLogic's build queue from order to delivery: AddBuildBoatEvent queues a boat, a timer
 * builds the one at the head, and a finished boat joins the fleet list and leaves an entry in
 * PlayerLogic's accumulate list. The logic classes are static, so each test first sets up a
 * SeaGame from ShipyardWorld and then moves time through it. One game second is one month,
 * starting from the first day of 1500. The fleet already holds one boat, so its size is one more
 * than the number delivered.
 */
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Boat::BoatLogic;
using Logic::Buff::BuffLogic;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;
using Testing::Json;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

constexpr int32_t kCaravel = 1; // 12 months here
constexpr int32_t kSloop = 3;   // 6 months
constexpr int32_t kRaft = 4;    // no time at all

SeaWorld ShipyardWorld()
{
    SeaWorld world = SeaWorld::Default();
    auto& boats = world.tables["boat"];
    boats[0]["SpendTime"] = 12;
    for (auto [id, name, months] : {std::tuple{kSloop, "Sloop", 6}, std::tuple{kRaft, "Raft", 0}}) {
        // A copy of the first row, so that columns no test looks at stay filled and the caravel's
        // own row is not edited.
        Json row = boats[0];
        row["Id"] = id;
        row["Name"] = name;
        row["SpendTime"] = months;
        boats.push_back(row);
    }
    // The row's own parameters are zero; the strength is the value a test passes to AddBuff.
    world.tables["buff"].push_back({{"BuffId", 29}, {"Name", "yard"}, {"SubType", "BuildingBoatIncrease"},
                                    {"Param1", 0}, {"Param2", 0}, {"Describe", "+{0}"}});
    return world;
}

size_t FleetSize() { return BoatLogic::CurAllBoatDataList().size(); }

} // namespace

TEST(BoatLogicShipyard, TheQueueBuildsOneAtATimeWithTheBuffOfEachStart)
{
    SeaGame game(ShipyardWorld());
    auto caravel = BoatLogic::AddBuildBoatEvent(kCaravel, 500);
    auto sloop = BoatLogic::AddBuildBoatEvent(kSloop, 300);
    ASSERT_TRUE(caravel && sloop);
    EXPECT_EQ(BoatLogic::GetBuildingBoatData(), caravel);
    EXPECT_TRUE(caravel->IsBuilding());
    EXPECT_EQ(caravel->TotalTime(), 12);
    EXPECT_EQ(caravel->TargetTime(), DateTime::FromDate(1501, 1, 1));
    EXPECT_EQ(caravel->GetSubTime(), 12);
    EXPECT_FALSE(sloop->IsBuilding());
    // The build time is worked out when a build starts, so a waiting boat still shows 0.
    EXPECT_EQ(sloop->TotalTime(), 0);
    EXPECT_EQ(caravel->CostPrice(), 500u);

    // Added after the caravel started and before the sloop does, which shows that the buff is read
    // at each start and not when the order is given.
    BuffLogic::AddBuff(29, 100);
    EXPECT_EQ(caravel->TotalTime(), 12) << "fixed when it started";
    LogCapture log;
    game.Seconds(12);
    ASSERT_EQ(FleetSize(), 2u);
    const auto& built = BoatLogic::CurAllBoatDataList().back();
    EXPECT_EQ(built->CurBoatId(), kCaravel);
    EXPECT_EQ(built->BoatSerial(), BoatLogic::BoatSerial());
    EXPECT_EQ(built->DelongLandId(), SeaGame::kHome);
    ASSERT_EQ(PlayerLogic::CurAccumulateList().size(), 1u);
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].EType(), Common::DialogueType::BuildBoat);
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].Param(), "Caravel");
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].CurTime(), DateTime::FromDate(1501, 1, 1));
    ASSERT_EQ(BoatLogic::AllBuildingBoatList().size(), 1u);
    EXPECT_TRUE(sloop->IsBuilding());
    // The buff divides the time: 6 / (1 + 100 / 100) = 3. Taking 100% off would have left 0.
    EXPECT_EQ(sloop->TotalTime(), 3) << "6 months at +100%";
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "造船效率Buff 当前=6buff减少后=3"));

    game.Seconds(3);
    EXPECT_EQ(FleetSize(), 3u);
    EXPECT_TRUE(BoatLogic::AllBuildingBoatList().empty());
    EXPECT_FALSE(BoatLogic::BuildTimer().IsStart());
}

TEST(BoatLogicShipyard, CancellingTheBuildStopsItsTimerAndStartsTheNext)
{
    SeaGame game(ShipyardWorld());
    auto caravel = BoatLogic::AddBuildBoatEvent(kCaravel, 500);
    auto sloop = BoatLogic::AddBuildBoatEvent(kSloop, 300);
    game.Seconds(5);
    EXPECT_TRUE(BoatLogic::RemoveBuildBoatEvent(caravel));
    EXPECT_FALSE(BoatLogic::RemoveBuildBoatEvent(caravel)) << "no longer queued";
    EXPECT_TRUE(sloop->IsBuilding());
    // Five seconds of the caravel's build have passed, so the sloop starts five months after the
    // first of January.
    EXPECT_EQ(sloop->StartBuildingTime(), DateTime::FromDate(1500, 6, 1));
    game.Seconds(6);
    ASSERT_EQ(FleetSize(), 2u);
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().back()->CurBoatId(), kSloop);
    // The sloop arrived 11 seconds into the game, one short of the caravel's date. These 12 more
    // go past that date, when a timer left running would have fired.
    game.Seconds(12);
    EXPECT_EQ(FleetSize(), 2u) << "the cancelled boat never comes";
}

TEST(BoatLogicShipyard, ABuildOfNoTimeCountsAsStartedAndItsCancelStopsIt)
{
    SeaGame game(ShipyardWorld());
    auto raft = BoatLogic::AddBuildBoatEvent(kRaft, 10);
    auto sloop = BoatLogic::AddBuildBoatEvent(kSloop, 300);
    // A total time of 0 is also what a waiting boat shows, so it cannot tell whether a build has
    // started.
    EXPECT_TRUE(raft->IsBuilding());
    EXPECT_EQ(raft->TotalTime(), 0);
    EXPECT_FALSE(sloop->IsBuilding()) << "the raft is the one being built";
    // Cancelled before a frame has run, while the raft's timer is already due. Delivery takes the
    // head of the queue, which is now the sloop.
    ASSERT_TRUE(BoatLogic::RemoveBuildBoatEvent(raft));
    EXPECT_TRUE(sloop->IsBuilding());
    game.Frame();
    EXPECT_EQ(FleetSize(), 1u) << "the raft's timer was stopped, not left to deliver the sloop";
    game.Seconds(6);
    EXPECT_EQ(FleetSize(), 2u);

    BoatLogic::AddBuildBoatEvent(kRaft, 10);
    game.Frame();
    EXPECT_EQ(FleetSize(), 3u) << "a build of no time is delivered at the next frame";
}

TEST(BoatLogicShipyard, TheBuildTaskWithAnEmptyQueueAndAnUnknownBoatDoNothing)
{
    SeaGame game(ShipyardWorld());
    const int32_t serial = BoatLogic::BoatSerial();
    // With nothing queued there is no boat to deliver, so no serial is used up and no entry
    // reaches the player.
    BoatLogic::StartBuildTask();
    EXPECT_EQ(FleetSize(), 1u);
    EXPECT_EQ(BoatLogic::BoatSerial(), serial);
    EXPECT_TRUE(PlayerLogic::CurAccumulateList().empty());

    LogCapture log;
    EXPECT_EQ(BoatLogic::AddBuildBoatEvent(99, 10), nullptr);
    EXPECT_TRUE(BoatLogic::AllBuildingBoatList().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BoatLogic AddBuildBoatEvent has unknown boat, 99"));
}

/*
 * Follows sail orders from ChangeWorkTask to arrival. An accepted order finds a route from where
 * the boat is, takes distance over speed as its duration and runs on the boat's own timer; on
 * arrival the boat belongs to the target land and turns Free, or joins the fight if a battle runs
 * there. Lying at a land is a task too, held by BoatFree, which refills the crew at home and
 * repairs the hull. Time moves only through SeaGame's Seconds and Frame, so a test can stop one
 * frame before an arrival.
 */
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatFree.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaFights.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Logic::Boat::BoatData;
using Logic::Boat::BoatFree;
using Logic::Time::TimeLogic;
using Testing::SeaFights;
using Testing::SeaGame;
using Testing::Json;
using Testing::SeaWorld;

namespace {

// The Home - Isle - Far line as two legs of 40 and 60, all of it known, and a land that no
// route reaches.
SeaWorld LongWorld()
{
    SeaWorld world = SeaWorld::Default();
    auto& land = world.tables["land"];
    // Indexes 0 and 4 are positions in the default world's route list. If that list is reordered,
    // these lines lengthen other legs and the durations below no longer hold.
    land["routes"][0]["Dictance"] = 40;
    land["routes"][4]["Dictance"] = 60;
    land["lands"].push_back({{"LandID", 6},          {"Name", "Lone"},        {"Type", "NoMan"},
                             {"BelongName", "Sea"},  {"MarkPoint", {0, 0}},  {"SortId", 6},
                             {"ProductList", Json::array()}, {"BuffList", Json::array()},
                             {"SettlementList", Json::array()}, {"AboriginalInfo", world.LandJson(2)["AboriginalInfo"]}});
    // The lone land is made visible too, so that an order to it fails for want of a route and not
    // because the land is unknown.
    land["visibleLands"] = {1, 2, 3, 4, 5, 6};
    return world;
}

} // namespace

TEST(BoatSail, AVoyageToTheBoatsOwnLandArrivesAtOnce)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    // Even a voyage of no distance goes through the Sail state and announces itself; the arrival
    // comes with the next frame.
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    EXPECT_EQ(boat->CurWorkData()->CurSailData()->Distance(), 0);
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 0);
    ASSERT_EQ(game.sails.size(), 1u);
    EXPECT_EQ(game.sails[0], boat);
    game.Frame(1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    EXPECT_FALSE(boat->ChangeWorkTask(BoatState::Free, SeaGame::kHome)) << "the same order again changes nothing";
}

TEST(BoatSail, AGoToOrderSailsTheShortestRouteAtTheBoatsSpeed)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kCape));
    EXPECT_EQ(boat->WorkLandId(), SeaGame::kCape);
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 5) << "50 at speed 10";
    // Stops one frame short of the five seconds and then runs the last one, so an arrival a frame
    // early or late fails the test.
    game.Frame(5 * SeaGame::kFps - 1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    game.Frame(1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kCape);
}

TEST(BoatSail, OrdersNoRouteReachesAreRefusedAndChangeNothing)
{
    SeaGame game(LongWorld());
    auto boat = game.FirstBoat();
    Engine::LogCapture log;
    // Counted before the orders, so that a refused order which still held on to a timer would
    // show.
    const size_t timers = TimeLogic::TimersInUse();
    struct Case {
        const char* what;
        BoatState state;
        int32_t land;
    };
    const Case cases[] = {
        {"a land no route reaches", BoatState::Sail, 6},
        {"trading with it", BoatState::Trade, 6},
        {"a land not known", BoatState::Search, 99},
        {"an order that is no task", BoatState::Fight, SeaGame::kIsle},
    };
    // The cases share one boat, so each refusal has to leave it Free and without work data for the
    // next case to start from the same state.
    for (const Case& c : cases) {
        EXPECT_FALSE(boat->ChangeWorkTask(c.state, c.land)) << c.what;
        EXPECT_EQ(boat->CurBoatState(), BoatState::Free) << c.what;
        EXPECT_EQ(boat->CurWorkData(), nullptr) << c.what;
    }
    EXPECT_EQ(TimeLogic::TimersInUse(), timers);
    EXPECT_TRUE(game.sails.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "BoatData ChangeWorkTask has no route, 1 -> 6"));
}

TEST(BoatSail, ABoatLyingAtAForeignHomeSailsAway)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    // Puts the boat at the rival's home directly, without a voyage.
    boat->SetDelongLandId(SeaGame::kRival);
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kIsle));
    const auto& legs = boat->CurWorkData()->CurSailData()->SailList();
    // The route runs from the rival's home through Home to the Isle, one leg for each stretch.
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0].StartLandId(), SeaGame::kRival);
    EXPECT_EQ(legs[1].StartLandId(), SeaGame::kHome);
    game.Seconds(3);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kIsle);
}

TEST(BoatSail, ABoatWithoutSpeedNeverArrivesButNothingBreaks)
{
    SeaGame game;
    // Boat 2 has no speed. With no distance either, distance over speed would be 0 / 0, so a
    // voyage to its own land must not depend on that division.
    auto hulk = std::make_shared<BoatData>(2);
    ASSERT_TRUE(hulk->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    game.Frame(1);
    EXPECT_EQ(hulk->CurBoatState(), BoatState::Free) << "no distance: at once, speed or not";
    ASSERT_TRUE(hulk->ChangeWorkTask(BoatState::Sail, SeaGame::kIsle));
    // A real distance over a speed of 0 is infinite, so the progress stays at 0 per cent however
    // long the game runs.
    EXPECT_TRUE(std::isinf(hulk->CurWorkData()->DurationTime()));
    game.Seconds(30);
    EXPECT_EQ(hulk->DelongLandId(), SeaGame::kHome);
    EXPECT_EQ(hulk->CustomTimer().Process(), 0);
    // The rest of the current leg is a share of an infinite duration, so the delay that a new
    // order takes over is infinite as well.
    EXPECT_FLOAT_EQ(hulk->CalculateSailDelayTime(), INFINITY);
    EXPECT_TRUE(hulk->ChangeWorkTask(BoatState::Sail, SeaGame::kHome)) << "it can still be ordered";
    // No frame has run since the last order, so the hulk is still at sea; it is not in the fleet,
    // and the test ends it by hand.
    hulk->DestroyBoat();
}

TEST(BoatSail, ARedirectedBoatFinishesItsCurrentLegFirst)
{
    SeaGame game(LongWorld());
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kFar));
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 10);
    game.Seconds(3);
    // Three of ten seconds make 30 per cent. The first leg is 40 of the 100, so the boat is still
    // on its way to the Isle.
    ASSERT_EQ(boat->CustomTimer().Process(), 30);
    // At sea this is the land where the current leg ends, because that is where a new voyage can
    // begin.
    EXPECT_EQ(boat->CurSailStartLand(), SeaGame::kIsle);
    EXPECT_FLOAT_EQ(boat->CalculateSailDelayTime(), 1) << "(40 - 30) / 100 of 10";
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    EXPECT_EQ(boat->CurWorkData()->CurSailData()->StartLandId(), SeaGame::kIsle);
    // One second to reach the Isle and four for the 40 back home. Turning round at once would have
    // taken only three.
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 5) << "the leg left, then 40 at speed 10";
    game.Frame(5 * SeaGame::kFps - 1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    game.Frame(1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    EXPECT_EQ(boat->CurSailStartLand(), SeaGame::kHome) << "lying still: its own land";
    EXPECT_FLOAT_EQ(boat->CalculateSailDelayTime(), 0);
}

TEST(BoatSail, ABoatSentWhereABattleRunsTakesItsBuffsAndJoinsIt)
{
    SeaGame game;
    SeaFights fights;
    // Stands for a battle at the Isle; the buffs added below are the ones handed to a boat that is
    // sent there.
    fights.lands.insert(SeaGame::kIsle);
    auto speed = std::make_shared<Logic::Buff::BuffData>(*Data::StaticData::BuffMgr().GetBuffInfo(40));
    speed->IncreaseBuffValue(100);
    fights.tempBuffs.push_back(speed);
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kIsle));
    // 10 x (1 + 100 / 100) = 20. The buff counts from the moment of the order, before the duration
    // is worked out, so the distance of 20 takes one second and not two.
    EXPECT_EQ(boat->GetAttributeValue(Common::BoatAttr::Speed), 20);
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 1);
    game.Seconds(1);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Fight);
    ASSERT_EQ(fights.joined.size(), 1u);
    EXPECT_EQ(fights.joined[0].first, SeaGame::kIsle);
    EXPECT_EQ(fights.joined[0].second, boat);
    // The boat's state is Fight, but the work it holds after arriving is still the BoatFree task.
    auto* task = dynamic_cast<BoatFree*>(boat->CurWorkData().get());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->CurProcess(), Logic::Boat::ExploreProcess::None) << "no repair in a battle";
}

TEST(BoatSail, AHurtBoatRepairsWhereItLies)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    Logic::Buff::BuffData wound(*Data::StaticData::BuffMgr().GetBuffInfo(32));
    wound.IncreaseBuffValue(-60);
    boat->CurBloodAddTempBuff(wound); // 120 of 300
    boat->TradeStartEvent();          // no crew aboard
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    // This frame ends the voyage of no distance and starts the BoatFree task, which refills the
    // crew and begins the repair.
    game.Frame(1);
    EXPECT_EQ(boat->CurHuman(), 20) << "the crew is refilled at home";
    // A bare pointer into the boat's current work; it stays good below because no further order
    // replaces that work.
    auto* task = dynamic_cast<BoatFree*>(boat->CurWorkData().get());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->CurProcess(), Logic::Boat::ExploreProcess::Work);
    EXPECT_EQ(task->ResultNum(), 98);
    game.Seconds(1);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 218);
    // 218 + 98 = 316 is cut off at 300. This step went past full, so the repair ends with it and
    // needs no further step.
    game.Seconds(1);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300);
    EXPECT_FALSE(task->IsRepair());
    game.Seconds(5);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300);
    EXPECT_FALSE(boat->CustomTimer().IsStart()) << "the task rests";
}

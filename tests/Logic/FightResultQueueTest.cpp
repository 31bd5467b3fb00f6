/*
 * Plays out whole sea battles and checks how finished ones are worked off: one result is current
 * in FightLogic with its tips window open, while later ones wait in a queue. Closing the window
 * asks the map to remove the battle's flag, and the map's answer, or a timeout, applies the
 * result, drops the land's battle and moves on to the next. SeaBattle plays the part of the
 * windows and the map, so a test decides when a window closes and whether a flag removal is
 * answered. The last test tears the logic down mid-queue and counts the timers still in use.
 */
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Fight/FightTipsQueue.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Common::ForceType;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightLandData;
using Logic::Fight::FightLogic;
using Logic::Fight::FightTipsQueue;
using Logic::Fight::FightTipsType;
using Logic::Time::TimeLogic;
using Testing::ArmedBoat;
using Testing::SeaBattle;
using Testing::SeaGame;
using Testing::TestForce;

namespace {

constexpr int32_t kIsle = SeaGame::kIsle;
constexpr int32_t kCape = SeaGame::kCape;
// Whole game seconds, so a test can stop one short of the limit with kTimeout - 1 and then step
// onto it.
constexpr auto kTimeout = static_cast<int64_t>(FightLandData::kAckTimeout);

// Closed windows stay in the list, so a second result raises the count from 1 to 2 instead of
// leaving it at 1.
size_t Shown(const SeaBattle& battle, FightTipsType type)
{
    const auto& types = battle.windows.fightTipsTypes;
    return static_cast<size_t>(std::count(types.begin(), types.end(), type));
}

// Two battles that reach their results in the same frame, the Isle's first.
struct TwoBattles {
    // The same numbers on both lands, 20 against 1, are what make the battles end in the same
    // frame. Changing one side alone would leave no second result waiting for the tests that need
    // one.
    TwoBattles()
    {
        battle.FleetBoatAt(kIsle, 20);
        battle.FleetBoatAt(kCape, 20);
        isleForce = battle.Attack(kIsle, {1});
        capeForce = battle.Attack(kCape, {1});
        // Held here because a lookup by land gives null once the result is applied, while the
        // tests go on comparing against the records.
        isle = FightLogic::GetFightLandData(kIsle);
        cape = FightLogic::GetFightLandData(kCape);
    }
    SeaBattle battle;
    std::shared_ptr<TestForce> isleForce, capeForce;
    std::shared_ptr<FightLandData> isle, cape;
};

} // namespace

TEST(FightResultQueue, ResultsAreShownOneAtATimeInTheOrderTheyCame)
{
    TwoBattles two;
    auto& battle = two.battle;
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_FALSE(two.cape->IsFight()) << "both ended in the same frame";
    EXPECT_EQ(FightLogic::CurFightFinish(), two.isle);
    // The current result is not counted in the queue, so two finished battles give a size of 1.
    ASSERT_EQ(FightLogic::LandTipsQueue().size(), 1u);
    EXPECT_EQ(Shown(battle, FightTipsType::Suc), 1u) << "the Cape's result waits";

    // The whole chain runs within this call: the flag removal is answered at once, the Isle's
    // battle is dropped and the Cape's window opens, so no time has to pass before the checks.
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_EQ(FightLogic::CurFightFinish(), two.cape);
    EXPECT_EQ(Shown(battle, FightTipsType::Suc), 2u);
    EXPECT_TRUE(two.capeForce->IsFight()) << "not applied before its flag is gone";
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_FALSE(two.capeForce->IsFight());
    EXPECT_EQ(FightLogic::CurFightFinish(), nullptr);
    EXPECT_TRUE(FightLogic::DicFightLandMap().empty());
}

TEST(FightResultQueue, AFlagRemovalTheMapNeverAnswersDoesNotHoldUpLaterResults)
{
    TwoBattles two;
    auto& battle = two.battle;
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    battle.answerFlags = false; // another scroll of the map replaced the flag removal
    ASSERT_TRUE(battle.CloseTips());
    // The removal was asked for but stays unanswered, so the Isle's result remains current and the
    // Cape's cannot open yet.
    ASSERT_EQ(battle.flagRemovals.size(), 1u);
    EXPECT_EQ(FightLogic::CurFightFinish(), two.isle);

    LogCapture log;
    // The two steps add up to exactly kTimeout: nothing may move after the first, and the last
    // second has to release the result. That pins the limit from both sides.
    battle.game.Seconds(kTimeout - 1);
    EXPECT_EQ(FightLogic::CurFightFinish(), two.isle);
    battle.game.Seconds(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FightLandData result goes on without its acknowledgement, land=2"));
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_FALSE(two.isleForce->IsFight());
    EXPECT_EQ(FightLogic::CurFightFinish(), two.cape);
    EXPECT_EQ(Shown(battle, FightTipsType::Suc), 2u);

    // An answer may count only for the result that asked for it. Taken for the current one, it
    // would apply the Cape's result while its window is still open.
    battle.flagRemovals[0]->DoEffectEvent(); // the map's late answer
    EXPECT_EQ(FightLogic::CurFightFinish(), two.cape) << "a late answer moves nothing on";
    EXPECT_NE(battle.windows.OpenFightTips(), nullptr);

    battle.answerFlags = true;
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_FALSE(two.capeForce->IsFight());
    EXPECT_EQ(FightLogic::CurFightFinish(), nullptr);
}

TEST(FightResultQueue, TipsAskedForWhileAResultIsOpenAreShownAfterIt)
{
    SeaBattle battle;
    battle.FleetBoatAt(kIsle, 20);
    battle.FleetBoatAt(kCape, 20);
    auto isleForce = battle.Attack(kIsle, {1});
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    // While the result is open the player attacks at the Cape: its tips wait their turn.
    auto capeForce = std::make_shared<TestForce>(kCape, ForceType::Aboriginal);
    capeForce->AddBoat(ArmedBoat(1));
    capeForce->OnFight();
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Suc) << "the open result stays";
    // These tips wait in FightTipsQueue, not in FightLogic's queue of results, because the Cape's
    // battle has only begun.
    EXPECT_EQ(FightTipsQueue::Waiting().size(), 1u);

    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr) << "the Isle's result went on at once";
    EXPECT_FALSE(isleForce->IsFight());
    EXPECT_EQ(FightLogic::CurFightFinish(), nullptr);
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Tips) << "then the Cape's opening";
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(battle.landFight.back(), kCape);
    EXPECT_EQ(FightTipsQueue::Showing(), nullptr);
    EXPECT_TRUE(FightLogic::GetFightLandData(kCape)->IsFight());
}

TEST(FightResultQueue, TeardownLeavesNoTimerInUseAndOldHandlesDoNothing)
{
    TwoBattles two;
    auto& battle = two.battle;
    auto built = BoatLogic::AddBuildBoatEvent(1, 0);
    ASSERT_NE(built, nullptr);
    battle.game.Seconds(2);
    // A copy of the handle, taken while the timer is in use, that outlives the teardown and is
    // tried again at the end.
    const auto buildTimer = BoatLogic::BuildTimer();
    ASSERT_TRUE(buildTimer.IsValid());
    auto rivalBoat = two.isleForce->BoatDatas().front();
    // Both handles are checked while valid, since one that never had a timer would also read as
    // invalid afterwards and prove nothing.
    ASSERT_TRUE(rivalBoat->CustomTimer().IsValid());
    ASSERT_TRUE(battle.FightUntilResult(kIsle)); // one result open, one waiting

    // As a game ends: fleet, lands, battles; the calendar's own two timers stay.
    BoatLogic::Instance().OnDestroy();
    Logic::Land::LandLogic::Instance().OnDestroy();
    FightLogic::Instance().OnDestroy();
    // The total also catches a timer that neither of the two handles refers to, such as one
    // belonging to the waiting result.
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u);
    EXPECT_FALSE(BoatLogic::BuildTimer().IsValid());
    EXPECT_FALSE(rivalBoat->CustomTimer().IsValid());
    EXPECT_TRUE(FightLogic::DicFightLandMap().empty());
    EXPECT_EQ(FightLogic::CurFightFinish(), nullptr);

    LogCapture log;
    // The kept handle is const, so a copy is started instead, and the copy has to be refused as
    // well.
    auto stale = buildTimer;
    bool fired = false;
    stale.Start([&fired] { fired = true; }, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CustomTimer handle is stale: the timer was given back"));
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u);
    battle.CloseTips(); // a window the teardown left open
    battle.game.Seconds(1);
    EXPECT_FALSE(fired);
}

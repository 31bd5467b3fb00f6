/*
 * Follows battles at a land from the opening tips to the settling of the result. Raising a force's
 * enemy value starts a battle with the player's boats there; both sides fire on timers until one
 * is beaten, and the result then waits until its tips are closed. Only that step moves people,
 * frees or destroys boats and returns timers, so the tests look at the state before and after
 * CloseTips. Further cases cover boats that sink or retreat, battles that cannot start or hurt
 * nobody, and natives driven off their land.
 */
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Common::Existence;
using Common::ForceType;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightData;
using Logic::Fight::FightLogic;
using Logic::Fight::FightTipsType;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;
using Testing::ArmedBoat;
using Testing::SeaBattle;
using Testing::SeaGame;
using Testing::SeaWorld;
using Testing::TestForce;

namespace {

constexpr int32_t kIsle = SeaGame::kIsle;

// The sea world whose boats always retreat when beaten (Back 100) or never do (-100).
SeaWorld BackWorld(int32_t back)
{
    // The row is changed before a SeaBattle is built from this world, since the battle plays with
    // the tables it is given.
    SeaWorld world = SeaWorld::Default();
    world.tables["boat"][0]["Back"] = back;
    return world;
}

// Compares pointers, so it finds this very boat and not another one with equal figures.
bool InFleet(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    const auto& fleet = BoatLogic::CurAllBoatDataList();
    return std::find(fleet.begin(), fleet.end(), boat) != fleet.end();
}

} // namespace

TEST(FightBattle, AWonBattleIsShownThenAppliedAndTheBoatsRepair)
{
    SeaBattle battle;
    auto boat = battle.FleetBoatAt(kIsle, 20); // fire 100, blood 300
    auto force = battle.Attack(kIsle, {1}, 10); // fire 5; pool 10 + 300
    auto fight = FightLogic::GetFightLandData(kIsle);
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->IsFight());
    EXPECT_TRUE(force->IsFight());
    EXPECT_EQ(battle.windows.fightTipsTypes, std::vector{FightTipsType::AutoTips});
    EXPECT_EQ(fight->CurFightTips()->RegimeName(), "Rival");
    EXPECT_EQ(fight->CurFightTips()->LandName(), "Isle");
    EXPECT_EQ(battle.landFight, std::vector{kIsle}) << "closing the opening tips shows the battle";
    EXPECT_EQ(boat->CurBoatState(), BoatState::Fight);
    EXPECT_EQ(boat->CurExistence(), Existence::Fight);
    EXPECT_FLOAT_EQ(fight->SelfFightData()->TotalBloodValue(), 300);
    EXPECT_FLOAT_EQ(fight->EnemyFightData()->TotalBloodValue(), 310);

    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Suc);
    // The pool is not held at zero: 310 less four shots of 100 leaves -90.
    EXPECT_FLOAT_EQ(fight->EnemyFightData()->BloodValue(), -90) << "four shots of 100";
    EXPECT_EQ(fight->EnemyFightData()->SheldBloodQueue(), (std::deque<int32_t>{100, 100, 100, 100}));
    // Two hits of 5 bring the side from 300 to 290, and the boat carries that same loss out of the
    // battle.
    EXPECT_FLOAT_EQ(fight->SelfFightData()->BloodValue(), 290) << "the rival's boat sank after two shots";
    EXPECT_TRUE(force->BoatDatas().empty()) << "the sunk boat left its force";
    // The win is noted for later dialogue as soon as the result stands, ahead of everything that
    // waits for the tips to close.
    ASSERT_EQ(PlayerLogic::CurAccumulateList().size(), 1u);
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].EType(), Common::DialogueType::Win);
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].Param(), "Rival");
    EXPECT_EQ(PlayerLogic::CurAccumulateList()[0].Param1(), kIsle);
    EXPECT_TRUE(force->IsFight()) << "nothing is applied before the result is shown";

    ASSERT_TRUE(battle.CloseTips());
    ASSERT_EQ(battle.flagRemovals.size(), 1u);
    EXPECT_EQ(battle.flagRemovals[0], fight);
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_EQ(FightLogic::CurFightFinish(), nullptr);
    EXPECT_EQ(battle.landFightFinish, std::vector{kIsle});
    EXPECT_FALSE(force->IsFight());
    EXPECT_EQ(force->EnemyValue(), 0);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 290);
    EXPECT_EQ(TimeLogic::TimersInUse(), 3u) << "the calendar's two and the boat's; the battle's went back";
    battle.game.Seconds(1);
    // The 10 missing are filled within the second, and the blood stops at the full 300.
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300) << "it repairs where it lies";
}

TEST(FightBattle, ALostBattleGivesTheLandsPeopleToTheRivalAndSinksTheBoat)
{
    SeaBattle battle(BackWorld(-100));
    auto isle = LandLogic::GetLandDataById(kIsle);
    // The land gets a building and people first, so that the defeat has something to take away.
    isle->UpdateExplore(2);
    ASSERT_TRUE(isle->BuildLandEvent());
    isle->UpdateHuman(10);
    auto boat = battle.FleetBoatAt(kIsle, 1);
    LogCapture log;
    // 40 cannons at 5 each give a boat 200 fire. The two boats together deal 400, more than the
    // 300 blood of the player's boat.
    auto force = battle.Attack(kIsle, {40, 40});
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Fail);
    EXPECT_FALSE(InFleet(boat)) << "sunk at the first volley";
    EXPECT_EQ(boat->CurBoatState(), BoatState::None);
    EXPECT_EQ(boat->CurExistence(), Existence::Dead);
    EXPECT_EQ(log.Count(LogLevel::Error, "死亡"), 1u);
    // Noted before the tips close, because settling the defeat hands both figures to the rival and
    // leaves the land with zero.
    const uint64_t human = isle->Human();
    const uint64_t prosperity = isle->Prosperity();
    ASSERT_GT(human, 0u);

    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_EQ(force->TotalHuman(), human);
    EXPECT_EQ(force->CurProsperity(), prosperity);
    EXPECT_EQ(isle->CurBuildData(), nullptr);
    EXPECT_EQ(isle->Human(), 0u);
    EXPECT_EQ(isle->Prosperity(), 0u);
    EXPECT_FALSE(force->IsFight());
    ASSERT_EQ(force->BoatDatas().size(), 2u);
    EXPECT_EQ(force->BoatDatas()[0]->CurBoatState(), BoatState::Free);
    for (const auto& left : force->BoatDatas())
        EXPECT_FALSE(left->CustomTimer().IsValid()) << "the winner's boats gave their firing timers back";
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u) << "only the calendar's own";
    // A lost battle must leave no entry for a win.
    EXPECT_FALSE(PlayerLogic::DicAccumulate().contains(Common::DialogueType::Win));
}

TEST(FightBattle, ABeatenBoatThatRetreatsSailsHomeAndRepairsThere)
{
    SeaBattle battle(BackWorld(100));
    auto boat = battle.FleetBoatAt(kIsle, 1);
    LogCapture log;
    // The same forces as in the lost battle above; only the Back value differs, and it turns the
    // sinking into a retreat.
    battle.Attack(kIsle, {40, 40});
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_EQ(log.Count(LogLevel::Error, "撤退"), 1u);
    EXPECT_TRUE(InFleet(boat));
    EXPECT_EQ(boat->CurExistence(), Existence::Back);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    // While it sails home the boat belongs to no land, and its blood reads 0 although the volley
    // was larger than what it had left.
    EXPECT_EQ(boat->DelongLandId(), 0);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 0);
    // A retreating boat is taken off the battle's side at once, which is why settling the result
    // does not touch it.
    EXPECT_TRUE(FightLogic::GetFightLandData(kIsle)->SelfFightData()->BoatList().empty());

    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail) << "the battle's end leaves a retreating boat alone";
    // Two seconds cover the voyage. The boat is free again and belongs to the home land, and there
    // its repair begins from 0.
    battle.game.Seconds(2);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    battle.game.Seconds(1);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 98);
}

TEST(FightBattle, OneShotSinksBoatAfterBoatAndThePoolTakesItAll)
{
    SeaBattle battle;
    auto force = std::make_shared<TestForce>(kIsle, ForceType::Aboriginal);
    force->AddBoat(ArmedBoat(0));
    force->AddBoat(ArmedBoat(0));
    FightData side(kIsle, ForceType::Regime);
    // The side takes its type from the force it is given, not from the one passed to the
    // constructor. Its pool is the blood of both boats, 300 each.
    side.OnInit(force, {});
    EXPECT_EQ(side.CurForceType(), ForceType::Aboriginal);
    EXPECT_FLOAT_EQ(side.BloodValue(), 600);
    // 290 leaves each boat 10, so none sinks while the list is walked. The 0 returned means that
    // no damage was left over to pass on. These hits go to the boats directly and do not lower the
    // pool.
    for (const auto& boat : side.BoatList())
        EXPECT_EQ(boat->ShedBloodEvent(290, true), 0);
    // The pool loses the whole 30, from 600 to 570, although the boats had only 20 between them.
    // The last 10 find no boat to hit.
    side.AddShedBlood(30);
    EXPECT_FLOAT_EQ(side.BloodValue(), 570);
    EXPECT_TRUE(side.BoatList().empty()) << "10 sank the first, the 20 left sank the second";
    EXPECT_TRUE(force->BoatDatas().empty());
}

TEST(FightBattle, ABattleInWhichNoSideCanHurtEndsAtOnce)
{
    SeaBattle battle;
    LogCapture log;
    // A force without boats meets a land without a fleet. The battle ends before any tips are
    // shown, yet the force's value is cleared and the finish is still announced.
    auto unarmed = battle.Attack(kIsle, {}, 50);
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_FALSE(unarmed->IsFight());
    EXPECT_EQ(unarmed->EnemyValue(), 0);
    EXPECT_TRUE(battle.windows.fightTipsTypes.empty());
    EXPECT_EQ(battle.landFightFinish, std::vector{kIsle});
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "FightLandData no side can do damage, the battle ends, land=2"));

    // Now both sides have boats but no cannons. Ending at once must also leave these boats free,
    // or they would stay tied to a battle that no longer exists.
    auto boat = battle.FleetBoatAt(kIsle, 0);
    auto boatsWithoutCannons = battle.Attack(kIsle, {0, 0});
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_FALSE(boatsWithoutCannons->IsFight());
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(boatsWithoutCannons->BoatDatas()[0]->CurBoatState(), BoatState::Free);
}

TEST(FightBattle, AForceIsFightingOnlyWhenItsBattleStarted)
{
    SeaBattle battle;
    LogCapture log;
    // This land has no data, so no battle can be made. The force must then keep its value of 100
    // and not count as fighting, since no result would ever release it.
    auto force = std::make_shared<TestForce>(SeaGame::kFar, ForceType::Aboriginal);
    force->UpdateEnemyValue(100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FightLandData landdata is null , 5"));
    EXPECT_FALSE(force->IsFight());
    EXPECT_EQ(force->EnemyValue(), 100);
    EXPECT_TRUE(FightLogic::DicFightLandMap().empty());
}

TEST(FightBattle, NativesBeatenInBattleLeaveTheirLandForGood)
{
    SeaBattle battle;
    Logic::Player::AboriginalLogic::InitAboriginal();
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(kIsle);
    ASSERT_NE(natives, nullptr);
    auto boat = battle.FleetBoatAt(kIsle, 20);
    natives->UpdateEnemyValue(100);
    // The natives' battle is started directly and not through the Attack helper, so the opening
    // tips are closed by hand here.
    ASSERT_TRUE(battle.CloseTips());
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    // Counted after the result and before it is applied, so the difference shows just what
    // settling gives back.
    const size_t timers = TimeLogic::TimersInUse();
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(Logic::Player::AboriginalLogic::GetRegimeLandData(kIsle), nullptr);
    EXPECT_FALSE(natives->IsFight());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_EQ(TimeLogic::TimersInUse(), timers - 2) << "the natives' yearly timer and the battle's";
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    // This test set the natives up itself, so it also clears them.
    Logic::Player::AboriginalLogic::Instance().OnDestroy();
}

TEST(FightBattle, BoatsABeatenForceLeavesBehindAreDestroyed)
{
    // A land's people that weaken its side: the natives' pool is gone while their boat floats.
    SeaWorld world = SeaWorld::Default();
    // Each point of enemy value now counts against the pool: 300 of it cancel the 300 blood of the
    // boat, and the side is beaten although nothing has sunk it.
    world.SetCommon("BloodHumanConvert", -1);
    SeaBattle battle(world);
    battle.FleetBoatAt(kIsle, 1);
    auto natives = battle.Attack(kIsle, {0}, 300);
    // Held here because the checks after the battle need the boat even when its force has let go
    // of it.
    auto left = natives->BoatDatas().front();
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Suc);
    // These two checks make sure that the boat is still afloat and still holds a timer; otherwise
    // its removal below would prove nothing.
    ASSERT_GT(left->CurBlood(), 0);
    ASSERT_TRUE(left->CustomTimer().IsValid());
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(left->CurBoatState(), BoatState::None);
    EXPECT_FALSE(left->CustomTimer().IsValid()) << "its timer is back in the pool";
    EXPECT_EQ(TimeLogic::TimersInUse(), 3u);
}

/*
 * Checks a land attacked by a second rival while its battle runs: the newcomer joins the battle's
 * wait queue instead of opening a battle of its own. After a win the same battle goes on against
 * the next rival, with the player's side as the last fight left it and with new opening tips.
 * After a loss it ends for the waiting rival too. The waiting rival is taken up or sent home as
 * the result's window closes, so the tests run to the result first and then close it.
 */
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Common::ForceType;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightLogic;
using Logic::Fight::FightTipsType;
using Logic::Player::PlayerLogic;
using Testing::ArmedBoat;
using Testing::SeaBattle;
using Testing::SeaGame;
using Testing::TestForce;

namespace {

constexpr int32_t kIsle = SeaGame::kIsle;

// A second rival that attacks the land while its battle runs.
std::shared_ptr<TestForce> SecondAttack(std::vector<int32_t> boatCannons)
{
    auto force = std::make_shared<TestForce>(kIsle, ForceType::Regime, "Second");
    for (int32_t cannons : boatCannons)
        force->AddBoat(ArmedBoat(cannons));
    // Hostility of 100 sends the force into the attack, so its boats are added first and are there
    // when it joins the battle.
    force->UpdateEnemyValue(100);
    return force;
}

} // namespace

TEST(FightWaitingEnemy, AfterAWinTheNextRivalFightsTheSameSideWhoseBoatsFightAgain)
{
    SeaBattle battle;
    auto boat = battle.FleetBoatAt(kIsle, 20);
    auto first = battle.Attack(kIsle, {1});
    auto second = SecondAttack({1});
    auto fight = FightLogic::GetFightLandData(kIsle);
    EXPECT_TRUE(second->IsFight()) << "it waits its turn";
    ASSERT_EQ(fight->WaitEnemyQueue().size(), 1u);
    EXPECT_EQ(battle.windows.fightTipsTypes.size(), 1u) << "no tips for a rival that waits";
    // The change is added, not set: 100 and 30 would make 130, and the value is held at 100.
    second->UpdateEnemyValue(30);
    EXPECT_EQ(second->EnemyValue(), 100) << "hostility stays within its range while waiting";

    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    // Read before the close, because the close hands the battle to the next rival. With a single
    // boat, the pool and that boat's blood are the same 290.
    const float pool = fight->SelfFightData()->BloodValue();
    EXPECT_FLOAT_EQ(pool, 290);
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_FALSE(first->IsFight());
    // The record fetched before the first result is still the live one: the battle is carried on,
    // not replaced.
    EXPECT_EQ(fight->EnemyFightData()->CurRoleData(), second);
    EXPECT_TRUE(fight->WaitEnemyQueue().empty());
    EXPECT_TRUE(fight->IsFight());
    EXPECT_TRUE(fight->IsAuto());
    EXPECT_EQ(battle.landFightFinish, std::vector{kIsle}) << "the beaten rival's marker goes";
    EXPECT_EQ(battle.windows.fightTipsTypes,
              (std::vector{FightTipsType::AutoTips, FightTipsType::Suc, FightTipsType::AutoTips}));
    EXPECT_FLOAT_EQ(fight->SelfFightData()->BloodValue(), pool) << "the pool is not refilled";
    EXPECT_EQ(fight->SelfFightData()->BoatList().size(), 1u);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Fight);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 290) << "its blood is not refilled either";

    // The coin is compared as well, since a refused sale could still have paid out.
    const uint64_t coin = PlayerLogic::CurCoin();
    EXPECT_FALSE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Sail, SeaGame::kHome));
    EXPECT_FALSE(BoatLogic::OnSellBoatEvent(boat));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);

    // Closes the second rival's opening tips, after which the Isle stands in landFight twice, once
    // for each fight.
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(battle.landFight, (std::vector{kIsle, kIsle}));
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_FALSE(second->IsFight());
    // Free only now: after the first win the boat stayed in Fight because another rival was
    // waiting.
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
    EXPECT_EQ(PlayerLogic::CurAccumulateList().size(), 2u) << "two wins";
}

TEST(FightWaitingEnemy, ALossEndsTheBattleForEveryWaitingRival)
{
    SeaBattle battle;
    // A strength of 1 against two boats of 40, so that the player loses.
    battle.FleetBoatAt(kIsle, 1);
    auto first = battle.Attack(kIsle, {40, 40});
    auto second = SecondAttack({1});
    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    EXPECT_EQ(battle.windows.fightTipsTypes.back(), FightTipsType::Fail);
    ASSERT_TRUE(battle.CloseTips());
    EXPECT_EQ(FightLogic::GetFightLandData(kIsle), nullptr);
    EXPECT_FALSE(first->IsFight());
    EXPECT_FALSE(second->IsFight());
    EXPECT_EQ(second->EnemyValue(), 0);
    EXPECT_EQ(second->BoatDatas()[0]->CurBoatState(), BoatState::Free) << "its boats never fought";
    // False means that no window was open: the single Fail window served for both rivals.
    EXPECT_FALSE(battle.CloseTips()) << "no tips for the rivals sent home";
}

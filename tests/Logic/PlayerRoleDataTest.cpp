/*
 * Drives a rival force through hostility, battle and reinforcement, with SeaFights recording each
 * battle that is launched and each group of boats that joins. Hostility is kept between 0 and 100,
 * and reaching the top launches a battle unless the force is already fighting. StopFight ends that
 * state and makes the next launch possible.
 */
#include "Logic/Boat/BoatData.h"
#include "Logic/Player/RoleData.h"
#include "Support/SeaFights.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::ForceType;
using Logic::Player::RoleData;
using Testing::SeaFights;
using Testing::SeaGame;

namespace {

// A rival force as the regime and aboriginal logic will make it: with people and boats.
class TestForce final : public RoleData {
public:
    TestForce() : RoleData(SeaGame::kIsle, ForceType::Regime) {}
    // The base class keeps both lists to itself and its subclasses, so the tests fill them through
    // these two methods.
    void AddBoat(std::shared_ptr<Logic::Boat::BoatData> boat) { m_BoatList.push_back(std::move(boat)); }
    void AddNewFightBoat(std::shared_ptr<Logic::Boat::BoatData> boat) { m_FightNewBoatList.push_back(std::move(boat)); }
};

} // namespace

TEST(PlayerRoleData, HostilityStaysWithinItsRangeAndLaunchesABattleOnceAtFull)
{
    SeaGame game;
    SeaFights fights;
    auto force = std::make_shared<TestForce>();
    force->UpdateEnemyValue(95);
    EXPECT_EQ(force->EnemyValue(), 95);
    EXPECT_TRUE(fights.started.empty());
    // 95 + 10 is cut to 100, and arriving there launches the battle.
    force->UpdateEnemyValue(10);
    EXPECT_EQ(force->EnemyValue(), 100);
    ASSERT_EQ(fights.started.size(), 1u);
    EXPECT_EQ(fights.started[0].first, force);
    EXPECT_TRUE(fights.started[0].second) << "an attack of its own is fought automatically";
    EXPECT_TRUE(force->IsFight());
    force->UpdateEnemyValue(50);
    EXPECT_EQ(force->EnemyValue(), 100) << "never above 100";
    EXPECT_EQ(fights.started.size(), 1u) << "a fighting force is not launched again";
    force->UpdateEnemyValue(-200);
    EXPECT_EQ(force->EnemyValue(), 0);
    // The extreme steps, here and with INT32_MAX below, start from 0 and must end at the limits
    // without wrapping round.
    force->UpdateEnemyValue(INT32_MIN);
    EXPECT_EQ(force->EnemyValue(), 0);

    force->StopFight();
    EXPECT_FALSE(force->IsFight());
    force->UpdateEnemyValue(INT32_MAX);
    EXPECT_EQ(force->EnemyValue(), 100);
    EXPECT_EQ(fights.started.size(), 2u);
}

TEST(PlayerRoleData, ThePlayersAttackKeepsTheHostility)
{
    SeaGame game;
    SeaFights fights;
    auto force = std::make_shared<TestForce>();
    force->UpdateEnemyValue(30);
    force->OnFight();
    ASSERT_EQ(fights.started.size(), 1u);
    EXPECT_FALSE(fights.started[0].second);
    EXPECT_EQ(force->EnemyValue(), 30);
    // The force is already fighting, so a second attack adds no battle.
    force->OnFight();
    EXPECT_EQ(fights.started.size(), 1u);
    force->StopFight();
    // The 30 lasted through the fight; it is the end of the fight that clears it.
    EXPECT_EQ(force->EnemyValue(), 0);
}

TEST(PlayerRoleData, StrengthAndReinforcements)
{
    SeaGame game;
    SeaFights fights;
    auto force = std::make_shared<TestForce>();
    force->UpdateHuman(10);
    force->UpdateProsperity(5);
    EXPECT_EQ(force->CalculateTotalFight(), 20u) << "10 x 1 + 5 x 2";
    auto boat = std::make_shared<Logic::Boat::BoatData>(1);
    force->AddBoat(boat);
    EXPECT_EQ(force->TotalPower(), 150u);
    // The boat's 150 on top of the 20 from people and prosperity.
    EXPECT_EQ(force->CalculateTotalFight(), 170u);
    EXPECT_EQ(force->CalculateTotalBlood(), 320u);
    EXPECT_EQ(force->CalculateCurBlood(), 320u);

    force->AddNewFightBoat(std::make_shared<Logic::Boat::BoatData>(1));
    // Outside a fight the waiting boats are dropped from the list without being reported, so the
    // later check finds one boat and not two.
    force->CheckFightBoat();
    EXPECT_TRUE(fights.reinforcements.empty()) << "not fighting: the new boats do not join";
    force->AddNewFightBoat(std::make_shared<Logic::Boat::BoatData>(1));
    force->SetIsFight(true);
    force->CheckFightBoat();
    ASSERT_EQ(fights.reinforcements.size(), 1u);
    EXPECT_EQ(fights.reinforcements[0].second, 1u) << "the list was emptied the first time";

    EXPECT_TRUE(force->RemoveBoat(boat));
    EXPECT_EQ(boat->CurBoatState(), Common::BoatState::None);
    EXPECT_FALSE(force->RemoveBoat(boat));
    // The new fight boats were never in this list, so removing the one ordinary boat empties it.
    EXPECT_TRUE(force->BoatDatas().empty());
}

/*
 * Checks what adverts watched during a sea battle give the player's side: blood for the pool, or
 * buffs on its boats. Each test opens a battle at the Isle, sends the advert event and compares
 * attributes, blood and buff values with the plain figures. FightUntilResult runs the battle to
 * its result, but only CloseTips applies it, and then either the battle ends or the next waiting
 * rival takes its turn. The buffs must last through such a chain and go when the land's fighting
 * is over.
 */
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::AdType;
using Common::BoatAttr;
using Common::BoatState;
using Common::ForceType;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightLogic;
using Testing::ArmedBoat;
using Testing::SeaBattle;
using Testing::SeaGame;
using Testing::SeaWorld;
using Testing::TestForce;

namespace {

constexpr int32_t kIsle = SeaGame::kIsle;

// A second rival that attacks the Isle while its battle runs, and waits its turn.
std::shared_ptr<TestForce> WaitingRival()
{
    auto force = std::make_shared<TestForce>(kIsle, ForceType::Regime, "Second");
    force->AddBoat(ArmedBoat(1));
    // Raising the enemy value is what launches the attack, so the boat is added before it.
    force->UpdateEnemyValue(100);
    return force;
}

// The sea world whose attribute advert reinforces the hulls by a tenth.
SeaWorld HullAdvertWorld()
{
    SeaWorld world = SeaWorld::Default();
    world.tables["buff"].push_back({{"BuffId", 41}, {"Name", "hull"}, {"SubType", "BoatProperty"},
                                    {"Param1", "Durable"}, {"Param2", 0}, {"Describe", "+{0}"}});
    // Points the advert's setting at the new row with a value of 10, so one advert takes a hull
    // from 300 to 330.
    for (auto& row : world.tables["common"])
        if (row["Id"] == "AdAddAttribute")
            row["ItemValue"] = {{{"Id", 41}, {"Value", 10}}};
    return world;
}

} // namespace

TEST(FightAdReward, TheBloodAdvertRaisesThePoolAndTheFullBloodAlike)
{
    SeaBattle battle;
    battle.FleetBoatAt(kIsle, 20);
    battle.Attack(kIsle, {1}, 1000);
    battle.game.Seconds(2);
    auto self = FightLogic::GetFightLandData(kIsle)->SelfFightData();
    // One shot of 5 has landed on the 300 by now. The advert then adds 100 to both figures, so the
    // 5 lost stay lost: 395 of 400.
    ASSERT_FLOAT_EQ(self->BloodValue(), 295);
    FightLogic::OnAdAttributeEvent(AdType::AddBlood, kIsle);
    EXPECT_FLOAT_EQ(self->TotalBloodValue(), 400);
    EXPECT_FLOAT_EQ(self->BloodValue(), 395);
    FightLogic::OnAdAttributeEvent(AdType::AddBlood, SeaGame::kCape); // no battle there
    EXPECT_FLOAT_EQ(self->BloodValue(), 395);
}

TEST(FightAdReward, AttributeAndSpeedAdvertsBuffTheSideUntilTheBattleEnds)
{
    SeaBattle battle;
    auto boat = battle.FleetBoatAt(kIsle, 20);
    battle.Attack(kIsle, {1}, 1000);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddAttribute, kIsle), 0);
    FightLogic::OnAdAttributeEvent(AdType::AddAttribute, kIsle);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddAttribute, kIsle), 10);
    // The boat's own speed is 10, so 10 percent makes 11. The speed advert adds 20 to the same
    // buff, and 30 percent makes 13.
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 11);
    FightLogic::OnAdAttributeEvent(AdType::AddSpeed, kIsle);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 30) << "the same buff grows";
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 13);

    // This boat is ordered to the Isle after both adverts. It takes the buffs with the order and
    // joins the battle on arrival, two moments at which the same buff could be added twice.
    auto late = ArmedBoat(0);
    BoatLogic::AddNewBoat(late);
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(late, BoatState::Sail, kIsle));
    EXPECT_EQ(late->GetAttributeValue(BoatAttr::Speed), 13) << "the order takes the battle's buffs along";
    battle.game.Seconds(2);
    ASSERT_EQ(late->CurBoatState(), BoatState::Fight) << "it joined on arrival";
    ASSERT_TRUE(late->TempBuffList().has_value());
    EXPECT_EQ(late->TempBuffList()->size(), 1u) << "each buff once";

    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    ASSERT_TRUE(battle.CloseTips());
    // Applying the result ends the battle, and the boat is back at its own speed with no list of
    // temporary buffs left, not even an empty one.
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 10);
    EXPECT_FALSE(boat->TempBuffList().has_value());
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 0);
}

TEST(FightAdReward, BoatsFightingTheNextRivalKeepTheBattlesBuffsAndALaterAdvertRaisesThem)
{
    SeaBattle battle;
    auto boat = battle.FleetBoatAt(kIsle, 20);
    battle.Attack(kIsle, {1});
    // Attacks while the first battle is still running, so it has to wait until that result has
    // been applied.
    auto second = WaitingRival();
    FightLogic::OnAdAttributeEvent(AdType::AddSpeed, kIsle);
    ASSERT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 12);

    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    ASSERT_TRUE(battle.CloseTips());
    auto fight = FightLogic::GetFightLandData(kIsle);
    ASSERT_EQ(fight->EnemyFightData()->CurRoleData(), second);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 20);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 12) << "the buff it was paid for, against the second rival too";

    // 20 and 20 make 40 percent, and a speed of 10 becomes 14.
    FightLogic::OnAdAttributeEvent(AdType::AddSpeed, kIsle);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 40);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 14) << "a second advert reaches the boat";
}

TEST(FightAdReward, AHullAdvertsBloodIsGivenOnceThroughAChainedBattle)
{
    SeaBattle battle(HullAdvertWorld());
    auto boat = battle.FleetBoatAt(kIsle, 20);
    battle.Attack(kIsle, {1});
    WaitingRival();
    FightLogic::OnAdAttributeEvent(AdType::AddAttribute, kIsle);
    ASSERT_EQ(boat->GetAttributeValue(BoatAttr::Durable), 330);
    // No time has passed since the attack, so the blood is full and shows exactly the advert's
    // gift: 300 and 30.
    ASSERT_FLOAT_EQ(boat->CurBlood(), 330);

    ASSERT_TRUE(battle.FightUntilResult(kIsle));
    // Read before the tips close, because the change to the second rival is the moment at which
    // the advert's blood could be given again.
    const float left = boat->CurBlood();
    ASSERT_TRUE(battle.CloseTips());
    ASSERT_TRUE(FightLogic::GetFightLandData(kIsle)->IsFight()) << "the second rival's turn";
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Durable), 330);
    EXPECT_FLOAT_EQ(boat->CurBlood(), left) << "the advert's blood is not given again";

    // The buff now stands at 20 percent, so the hull is 360. Of those 60 extra the first 30 were
    // given before, and the blood rises by 30 only.
    FightLogic::OnAdAttributeEvent(AdType::AddAttribute, kIsle);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Durable), 360);
    EXPECT_FLOAT_EQ(boat->CurBlood(), left + 30) << "only what the second advert adds";
}

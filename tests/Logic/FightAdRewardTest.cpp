#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Support/SeaBattle.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::AdType;
using Common::BoatAttr;
using Common::BoatState;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightLogic;
using Testing::ArmedBoat;
using Testing::SeaBattle;
using Testing::SeaGame;

namespace {

constexpr int32_t kIsle = SeaGame::kIsle;

} // namespace

TEST(FightAdReward, TheBloodAdvertRaisesThePoolAndTheFullBloodAlike)
{
    SeaBattle battle;
    battle.FleetBoatAt(kIsle, 20);
    battle.Attack(kIsle, {1}, 1000);
    battle.game.Seconds(2);
    auto self = FightLogic::GetFightLandData(kIsle)->SelfFightData();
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
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 11);
    FightLogic::OnAdAttributeEvent(AdType::AddSpeed, kIsle);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 30) << "the same buff grows";
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 13);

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
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 10);
    EXPECT_FALSE(boat->TempBuffList().has_value());
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kIsle), 0);
}

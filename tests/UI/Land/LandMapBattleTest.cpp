/*
 * Plays out a battle and a change of lead on one land of a running game, and checks what the chart
 * shows of them. For a battle, SendFleet first brings the boats to the land, then the natives'
 * enemy value is raised to 100 and the land must carry a marker with a bar for each side. The
 * tests then either run frames until the marker goes or feed hits to one bar by hand. The last
 * test needs no fleet: it changes the player's numbers on the land and follows the flags, tint and
 * history.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandDominance.h"
#include "Logic/Player/AboriginalData.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/ChartScope.h"
#include "UI/Fight/UI_Fight_Blood.h"
#include "UI/Fight/UI_Fight_Ctrl.h"
#include "UI/Land/UI_Land_Flag.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Logic::Boat::BoatLogic;
using Logic::Fight::FightLogic;

namespace {

constexpr int32_t kLand = 11;

class LandMapBattleTest : public ::testing::Test {
protected:
    void SetUp() override { chart.StartGame(1); }
    // The fleet lies at the land, ready to defend it.
    void SendFleet()
    {
        // The boats may need different times, so the wait is the longest voyage and a second more.
        // A boat that refuses the order stops the helper at once.
        float longest = 0;
        for (const auto& boat : BoatLogic::CurAllBoatDataList()) {
            ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Free, kLand));
            longest = std::max(longest, boat->CurWorkData()->DurationTime());
        }
        chart.RunSeconds(longest + 1);
    }
    Testing::ChartScope chart;
};

TEST_F(LandMapBattleTest, TheMarkerFollowsABattleWithBothBarsAndItsHitsToItsEnd)
{
    SendFleet();
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(kLand);
    ASSERT_TRUE(natives);
    natives->UpdateEnemyValue(100);
    chart.windows.CloseFightTips();
    auto* marker = chart.Wnd().FightItem(kLand);
    ASSERT_TRUE(marker) << "the battle is marked on its land";
    // The fight graph sits deeper in the tree than the page, so its origin is converted to page
    // coordinates before the two are compared.
    EXPECT_EQ(marker->Root()->Position(), chart.Land(kLand).FightGraph()->TransformPoint({0, 0}, *chart.Wnd().Page()));
    EXPECT_GT(marker->SelfNode()->Max(), 0);
    EXPECT_GT(marker->EnemyNode()->Max(), 0);
    EXPECT_EQ(marker->SelfNode()->CurFightData(), FightLogic::GetFightLandData(kLand)->SelfFightData());
    bool hitShown = false, trailed = false;
    // Runs until the marker is gone, but for 7200 frames at most, so a battle that never ended
    // would fail the last check instead of hanging the test.
    for (int frame = 0; frame < 60 * 120 && chart.Wnd().FightItem(kLand); ++frame) {
        chart.RunFrames(1);
        chart.windows.CloseFightTips();
        // The battle may end within the frame just run, so the marker is looked up again and the
        // earlier pointer is not used.
        if (auto* now = chart.Wnd().FightItem(kLand)) {
            // Effects come and go, so each flag stays true once its effect was seen on either side
            // in any frame.
            hitShown = hitShown || now->SelfNode()->EffectsShown() + now->EnemyNode()->EffectsShown() > 0;
            trailed = trailed || now->SelfNode()->IsEffect() || now->EnemyNode()->IsEffect();
            EXPECT_LE(now->SelfNode()->CurFill(), 1.0f);
        }
    }
    EXPECT_TRUE(hitShown) << "damage numbers rose over the bars";
    EXPECT_TRUE(trailed) << "the trailing bar slid after a hit";
    EXPECT_FALSE(chart.Wnd().FightItem(kLand)) << "the marker goes with the battle";
}

TEST_F(LandMapBattleTest, HitsArrivingTogetherShowOneAFrameAndTheTrailGrowsByAFifthOfASecondEach)
{
    SendFleet();
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(kLand);
    natives->UpdateEnemyValue(100);
    chart.windows.CloseFightTips();
    auto* marker = chart.Wnd().FightItem(kLand);
    ASSERT_TRUE(marker);
    auto& blood = *marker->EnemyNode();
    auto side = blood.CurFightData();
    // Hits already waiting from the battle are dropped, so that the queue holds exactly the three
    // added here.
    side->SheldBloodQueue().clear();
    for (int i = 0; i < 3; ++i)
        side->SheldBloodQueue().push_back(1);
    float before = blood.RemainingTime();
    for (int i = 1; i <= 3; ++i) {
        // The bar is updated directly and no game frame runs in between. Each call takes one hit:
        // the queue goes 2, 1, 0 while the effects shown go 1, 2, 3.
        blood.OnUpdate();
        EXPECT_EQ(side->SheldBloodQueue().size(), static_cast<size_t>(3 - i));
        EXPECT_EQ(blood.EffectsShown(), static_cast<size_t>(i));
    }
    // Compared with the time left before, so whatever remained from earlier hits does not matter.
    EXPECT_NEAR(blood.RemainingTime(), before + 3 * UI::Fight::UI_Fight_Blood::m_Duration, 1e-4f);
}

TEST_F(LandMapBattleTest, ALandWonFromItsNativesTakesThePlayersTintAndIsRecorded)
{
    auto land = Logic::Land::LandLogic::GetLandDataById(kLand);
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(kLand);
    ASSERT_TRUE(land && natives && natives->CurSettlement());
    // The land is explored and worked first while the natives still lead, which brings the
    // player's flag but not yet the player's tint.
    land->UpdateExplore(1000);
    ASSERT_TRUE(land->BuildLandEvent());
    auto& item = chart.Land(kLand);
    ASSERT_EQ(item.FlagList().size(), 2u) << "the natives' flag, then the player's";
    EXPECT_TRUE(item.FlagList().back()->IsUnlock()) << "shown once the land is worked";
    chart.RunSeconds(1.2f);
    EXPECT_EQ(item.CurRole(), natives) << "the natives lead";
    EXPECT_EQ(item.Picture()->Tint(), Toolkit::Color::White()) << "the natives have no colours of their own";
    // Set relative to the natives, so the player leads whatever their number is: against 300
    // natives this gives 800.
    land->UpdateHuman(natives->TotalHuman() + 500);
    chart.RunSeconds(1.2f);
    // The role is the natives' data while they lead and null once the player does.
    EXPECT_EQ(item.CurRole(), nullptr);
    // Country 1 is the one SetUp started the game with, so its filter holds the player's colours.
    // Red, green and blue go into the tint, the other three values into the picture's filter.
    const auto& filter = Data::StaticData::InitialMgr().GetInitialById(1)->Filter();
    EXPECT_EQ(item.Picture()->Tint(), (Toolkit::Color{filter.Red(), filter.Green(), filter.Blue(), 1}));
    EXPECT_EQ(item.Picture()->Filter(), (Toolkit::ColorFilter{filter.Bright(), filter.Contrast(), filter.Saturation()}));
    const auto& history = Logic::Player::PlayerLogic::DicAccumulate();
    ASSERT_TRUE(history.contains(Common::DialogueType::DominateLand));
    // One entry only, although the game ran on for over a second after the lead changed.
    EXPECT_EQ(history.at(Common::DialogueType::DominateLand).size(), 1u);
    EXPECT_EQ(history.at(Common::DialogueType::DominateLand).front().Param1(), kLand);
}

} // namespace

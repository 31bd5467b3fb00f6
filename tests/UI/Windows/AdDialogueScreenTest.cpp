/*
 * Runs the advert offer and the yearly dialogue in a started game, through the same clicks a
 * player makes. An offer shows its text and how many adverts of its kind are left, and it pays
 * when the advert has been watched; closing it pays nothing. Both windows hold a pause on the game
 * clock while open, which the tests follow through PauseDepth and the calendar.
 */
#include "Engine/Log.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/GameScreens.h"
#include "UI/Ad/UI_Ad_Window.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;
using Common::AdType;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;

namespace {

struct AdDialogueScreenTest : ::testing::Test {
    void SetUp() override { game.StartGame(); }
    Testing::GameScreens game;
    int paid = 0;
    // Stands in for the reward and counts its calls. The callback captures the fixture, so it must
    // not outlive the test.
    Common::Callback<> Pay()
    {
        return [this] { ++paid; };
    }
};

} // namespace

TEST_F(AdDialogueScreenTest, TheMainScreensTaxOfferShowsWhatItPaysAndWatchingItPaysItOnce)
{
    EXPECT_EQ(UI::Ad::UI_Ad_Window::TaxReward(750), 4125u) << "3000 + 1.5 × 750";
    game.Click("view_home.taxBtn");
    // Worked out from the current tax before the advert is watched, so the text and the later
    // payment are both held against the same figure.
    const auto reward = UI::Ad::UI_Ad_Window::TaxReward(Logic::Land::LandLogic::CaculateTotalTax());
    const uint64_t coin = PlayerLogic::CurCoin();
    EXPECT_EQ(game.Text("AdWindow.content"), "观看影像，立即收取" + std::to_string(reward) + "金币税款");
    EXPECT_EQ(game.Text("AdWindow.n10"), "奖励＝当前总税收×1.5＋3000");
    EXPECT_EQ(game.Text("AdWindow.AdBtn.title"), "剩余3/3次");
    EXPECT_EQ(game.Page("AdWindow", "adType"), 0);
    EXPECT_EQ(game.Page("AdWindow.AdBtn", "typeCtrl"), 0);
    Engine::LogCapture log;
    // No Java part is set here, so the advert counts as watched at once and the payment is
    // complete when the click returns.
    game.Click("AdWindow.AdBtn");
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + reward) << "the reward the offer showed";
    // One of the three tax adverts is used up, which takes the 3/3 on the button to 2.
    EXPECT_EQ(PlayerLogic::CurTaxNum(), 2);
    EXPECT_FALSE(game.Showing("AdWindow"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "税收观看点击完成"));
}

TEST_F(AdDialogueScreenTest, ClosingTheOfferPaysNothing)
{
    UI::UIWindows::ShowAdWindow(AdType::Tax, Pay());
    game.Click("AdWindow.closeBtn");
    EXPECT_FALSE(game.Showing("AdWindow"));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
}

TEST_F(AdDialogueScreenTest, TheSpeedOffersButtonShowsTheSpeedAdvertsLeftOfTheirTotal)
{
    // One speed advert is spent first, so the label must read 2 of 3. A label that read another
    // kind's untouched count would show 3 and fail.
    ASSERT_TRUE(PlayerLogic::SpendAddSpeed());
    UI::UIWindows::ShowAdWindow(AdType::AddSpeed, Pay());
    EXPECT_EQ(game.Text("AdWindow.AdBtn.title"), "剩余2/3次");
    EXPECT_EQ(game.Text("AdWindow.content"), "观看影像，本场战斗我方攻速+50%");
    EXPECT_EQ(game.Page("AdWindow", "adType"), 3);
    EXPECT_FALSE(game.Showing("AdWindow.n10")) << "the tax rule belongs to the tax offer";
}

TEST_F(AdDialogueScreenTest, TheYearsDialogueStopsTheCalendarUntilThePlayerReadsIt)
{
    // Long enough for the calendar to turn to 1501, the moment at which the dialogue opens.
    game.Seconds(12.5);
    ASSERT_TRUE(game.Showing("DialogueWindow"));
    EXPECT_EQ(TimeLogic::CurTime().Year(), 1501);
    EXPECT_EQ(game.Text("DialogueWindow.dialogue"),
              "1501年\n一年过去了，我们还没有任何定居点。\n派船探索附近的陆地，探索度达到60即可在无主之地建立定居点。");
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 1);
    const auto month = TimeLogic::CurTime();
    // Time goes on for the screens while the calendar stands still, so an unchanged date shows
    // that the pause works.
    game.Seconds(3);
    EXPECT_EQ(TimeLogic::CurTime(), month) << "no month passes while it is open";
    game.Click("DialogueWindow.okBtn");
    EXPECT_FALSE(game.Showing("DialogueWindow"));
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
}

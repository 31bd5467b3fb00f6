/*
 * Plays one game from the first settlement to its end and checks the result window, the way back
 * to the home screen and that the logic's shared state is cleared. The remaining tests hand
 * made-up entries to the function that writes the history, which needs the dialogue and land texts
 * but no game in progress.
 */
#include "Common/DateTime.h"
#include "Data/StaticData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/GameScreens.h"
#include "Support/ScreenBattles.h"
#include "UI/UIWindow/UI_Result_Window.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::DateTime;
using Common::DialogueType;
using Logic::Player::SumData;
using Logic::Time::TimeLogic;
using UI::UIWindow::UI_Result_Window;

TEST(ResultScreenTest, AWholeGameEndsInTheResultWithItsHistoryAndReturnsHomeWithEveryTimerGivenBack)
{
    Testing::GameScreens game;
    game.StartGame();
    const size_t timersAtStart = TimeLogic::TimersInUse();
    auto land = Logic::Land::LandLogic::GetLandDataById(Testing::kSulphurReef);
    land->UpdateExplore(60);
    game.Drag({1100, 300}, {1100, 900});
    game.Click(Testing::ChartLand(Testing::kSulphurReef));
    game.Click("LandDetailWindow.BuildSettlementBtn");
    game.Click("LandDetailWindow.closeBtn");
    EXPECT_GT(TimeLogic::TimersInUse(), timersAtStart) << "the settlement's work runs on timers";

    // Goes month by month so that battle notices can be confirmed as they appear. From 1500 to
    // 1576 is about 912 months; the limit of 1200 only ends the loop if the result never shows.
    for (int s = 0; s < 1200 && !game.Showing("ResultWindow"); ++s) {
        game.Play(1);
        while (game.Showing("FightTipWindow"))
            game.Click("FightTipWindow.confirmBtn");
    }
    ASSERT_TRUE(game.Showing("ResultWindow"));
    EXPECT_EQ(TimeLogic::CurTime().Year(), 1576);
    // The closing title depends on how many settlements there are, so it is looked up before the
    // game is left.
    const auto* title = Data::StaticData::DialogueMgr().GetDialogueInfo(
        DialogueType::End, Logic::Land::LandLogic::GetSettlementTotalCount());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(game.Text("ResultWindow.title"), title->Dialogue());
    const std::string history = game.Text("ResultWindow.list.ResultItem.title");
    // Only the start is fixed, up to the opening bracket, since the settlement's name isn't known
    // here. The next check compares the whole text while the list is still filled; leaving empties
    // it.
    EXPECT_EQ(history.rfind("1500年1月　在硫磺礁建立定居点「", 0), 0u) << history;
    EXPECT_EQ(history, UI_Result_Window::SummaryText(Logic::Player::PlayerLogic::CurAccumulateList()));

    game.Click("ResultWindow.OkBtn");
    // Gives the return to the home screen time to finish before its state is checked.
    game.Frames(60);
    EXPECT_FALSE(game.Showing("ResultWindow"));
    EXPECT_TRUE(game.Showing("view_mode")) << "the home screen is back";
    EXPECT_TRUE(game.CanClick("view_mode.OkBtn"));
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
    // Stricter than going back to timersAtStart: the timers of the running game must be gone too.
    EXPECT_EQ(TimeLogic::TimersInUse(), 0u) << "every timer was given back to the pool";
    EXPECT_TRUE(Logic::Fight::FightLogic::DicFightLandMap().empty());
    EXPECT_TRUE(Logic::Player::PlayerLogic::CurAccumulateList().empty());
    EXPECT_EQ(TimeLogic::CurTime(), DateTime::FromDate(1500, 1, 1));
}

namespace {

// The history rules on the default world's dialogue texts.
struct ResultHistoryTest : ::testing::Test {
    // Runs frames without starting a game, so no entries of its own get into the history.
    void SetUp() override { game.Frames(120); }
    Testing::GameScreens game;
};

// The day is always the 1st; the history lines show only year and month.
DateTime On(int year, int month) { return DateTime::FromDate(year, month, 1); }

} // namespace

TEST_F(ResultHistoryTest, EntriesOfThreeKindsGiveThreeLinesInTheirOrder)
{
    // The boat entry carries no land, while the other two name theirs by id. The lines are joined
    // by line breaks, with none after the last.
    const std::vector<SumData> entries{SumData(DialogueType::BuildBoat, On(1501, 3), "海燕号"),
                                       SumData(DialogueType::Settlement, On(1502, 4), "硫磺新港", Testing::kSulphurReef),
                                       SumData(DialogueType::DominateLand, On(1510, 12), "赤鹰", Testing::kLavaStrait)};
    EXPECT_EQ(UI_Result_Window::SummaryText(entries), "1501年3月　新船「海燕号」下水启航\n"
                                                      "1502年4月　在硫磺礁建立定居点「硫磺新港」\n"
                                                      "1510年12月　我们成为熔岩海峡最大的势力（赤鹰）");
}

TEST_F(ResultHistoryTest, AKindWithoutAnyTextIsLeftOutAndALandThatIsNoneKeepsTheLastOne)
{
    // The Tips entry leaves no empty line behind. 99999 is no land, so the third line takes 硫磺礁
    // over from the first, which makes the order of the entries matter.
    const std::vector<SumData> entries{SumData(DialogueType::Settlement, On(1502, 4), "硫磺新港", Testing::kSulphurReef),
                                       SumData(DialogueType::Tips, On(1503, 1), "ignored"),
                                       SumData(DialogueType::Win, On(1504, 6), "土著", 99999)};
    EXPECT_EQ(UI_Result_Window::SummaryText(entries), "1502年4月　在硫磺礁建立定居点「硫磺新港」\n"
                                                      "1504年6月　在硫磺礁击败了土著");
}

/*
 * Plays the research tree through its two windows, the tree itself and the one that opens for a
 * tapped building, and compares each cell's drawn state with the status in the building data. The
 * fixture starts a game, fills the purse and counts the progress broadcasts that reach the main
 * screen. Research advances only as game time is played, so the tests close the tree before
 * letting months pass. The group width is checked separately, without a game.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingListData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/GameScreens.h"
#include "Toolkit/TextField.h"
#include "UI/Building/UI_BuildingList_Item.h"
#include "UI/CostText.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Kestrola::Vexo;
using Common::BuildingStatus;
using Logic::Building::BuildingData;
using Logic::Building::BuildingLogic;
using Logic::Player::PlayerLogic;

namespace {

// The naval tree of the default world: 船坞扩建 (18 months, 1500, fleet limit +2) opens
// 造船工坊 to its right and 铸炮工场 under it.
const char* const kTree = "BuildingWindow.buildingList.group1.buildingItmList.";

struct ResearchScreenTest : ::testing::Test {
    void SetUp() override
    {
        game.StartGame();
        PlayerLogic::OnAddCoinEvent(100000);
        // Registered after the game has started, so broadcasts from the start itself aren't
        // counted.
        Common::Messenger<>::AddListener(Common::MessengerEventDef::MAP_BUILD_PROGRESS, m_OnProgress);
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it must be gone from the messenger before the
        // fixture is destroyed.
        Common::Messenger<>::RemoveListener(Common::MessengerEventDef::MAP_BUILD_PROGRESS, m_OnProgress);
    }
    // Cells count from 1, as the component names do, and the data from 0. With three columns, cell
    // 2 lies to the right of cell 1 and cell 4 under it.
    static BuildingData& Building(int cell) { return *BuildingLogic::BuildingDataList()[0]->GetBuildingData(cell - 1); }
    static std::string Cell(int cell) { return kTree + std::string("cell") + std::to_string(cell); }
    // The tests pair the index with the status: 1 can be started, 2 researching, 3 stopped, 4
    // finished. A cell or controller that isn't found gives -2, which no test expects.
    int State(int cell)
    {
        auto item = std::dynamic_pointer_cast<Toolkit::Component>(game.scope.Driver().Find(Cell(cell)));
        auto ctrl = item ? item->GetController("BuildingShowCtrl") : nullptr;
        return ctrl ? ctrl->SelectedIndex() : -2;
    }
    // Opens the tree, taps the cell and presses the research window's button.
    void Press(int cell)
    {
        // Starts from the home screen and leaves the tree open, so a test closes it before the
        // next Press. The same button starts, stops or resumes, depending on the building's
        // status.
        game.Click("view_home.n32");
        game.Click(Cell(cell));
        game.Click("BuildingResearchWindow.reaearchBtn");
    }

    Testing::GameScreens game;
    int progressBroadcasts = 0;
    // Held as a member so that SetUp and TearDown hand the messenger the same callback.
    Common::Callback<> m_OnProgress = [this] { ++progressBroadcasts; };
};

} // namespace

TEST_F(ResearchScreenTest, StartStopAndResumeAResearchAndSeeItsEffect)
{
    game.Click("view_home.n32");
    EXPECT_EQ(game.Text("BuildingWindow.buildingList.group1.buildingIcon.name"), "海军与造船");
    EXPECT_EQ(game.Text(Cell(1) + ".name"), "船坞扩建");
    EXPECT_EQ(State(1), 1);
    game.Click(Cell(1));
    EXPECT_EQ(game.Text("BuildingResearchWindow.effect"), "效果：船只数量上限+2     ");
    EXPECT_EQ(game.Text("BuildingResearchWindow.time"), "研究时间：18个月");
    EXPECT_EQ(game.Text("BuildingResearchWindow.funding"), "研究经费：1500");
    EXPECT_EQ(game.Text("BuildingResearchWindow.reaearchBtn"), "开始研究");
    const uint64_t coin = PlayerLogic::CurCoin();
    game.Click("BuildingResearchWindow.reaearchBtn");
    EXPECT_FALSE(game.Showing("BuildingResearchWindow"));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - 1500);
    EXPECT_EQ(State(1), 2) << "the tree shows it researching";
    game.Click("BuildingWindow.closeBtn");
    // No time has been played yet, so this single broadcast comes from the clicks alone.
    EXPECT_EQ(progressBroadcasts, 1) << "the main screen refreshes its research bar once";

    // 9 of the 18 months give the 50 percent checked next.
    game.Play(9);
    EXPECT_EQ(Building(1).CurResearchProgress(), 50);
    Press(1);
    EXPECT_EQ(Building(1).Status(), BuildingStatus::Stop);
    EXPECT_EQ(State(1), 3);
    game.Click("BuildingWindow.closeBtn");
    // Only 9 months of research were left, so 20 would have finished it had it still been running.
    game.Play(20);
    EXPECT_EQ(Building(1).Status(), BuildingStatus::Stop) << "a paused research waits";

    // Read before the research ends, because the effect is checked as a difference of 2.
    const int32_t limit = Logic::Boat::BoatLogic::BoatNumMax();
    game.Click("view_home.n32");
    game.Click(Cell(1));
    EXPECT_EQ(game.Text("BuildingResearchWindow.reaearchBtn"), "继续研究");
    game.Click("BuildingResearchWindow.reaearchBtn");
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - 1500) << "resuming costs nothing more";
    game.Click("BuildingWindow.closeBtn");
    // 10 months cover the 9 that remain but not a fresh 18, so finishing here proves that the
    // progress survived the stop.
    game.Play(10);
    EXPECT_EQ(Building(1).Status(), BuildingStatus::Finish);
    EXPECT_EQ(Logic::Boat::BoatLogic::BoatNumMax(), limit + 2) << "its effect";
    game.Click("view_home.n32");
    EXPECT_EQ(State(1), 4);
    EXPECT_EQ(State(2), 1) << "the buildings it opens";
    EXPECT_EQ(State(4), 1);
}

TEST_F(ResearchScreenTest, ALockedBuildingShowsTheUnlockTipAndChangesNothing)
{
    const uint64_t coin = PlayerLogic::CurCoin();
    // Cell 2 is still locked because cell 1 hasn't been researched.
    Press(2);
    EXPECT_EQ(game.Text("FadeWindow.tips"), "需先完成相邻的前置研究");
    EXPECT_EQ(Building(2).Status(), BuildingStatus::Lock);
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
}

TEST_F(ResearchScreenTest, StartingAResearchStopsTheRunningOneAndTheWholeTreeShowsIt)
{
    // Finished directly, without playing 18 months, which opens cells 2 and 4 for research.
    Building(1).FinishResearch();
    Press(2);
    ASSERT_EQ(Building(2).Status(), BuildingStatus::Research);
    game.Click("BuildingWindow.closeBtn");
    Press(4);
    EXPECT_EQ(Building(4).Status(), BuildingStatus::Research);
    EXPECT_EQ(Building(2).Status(), BuildingStatus::Stop);
    // Only cell 4 was pressed; cell 2 must be drawn again as well, since its research stopped as a
    // side effect.
    EXPECT_EQ(State(2), 3) << "rendered again";
    EXPECT_EQ(State(4), 2);
}

TEST_F(ResearchScreenTest, AStartThePurseCannotPayForLeavesTheRunningResearchAlone)
{
    Building(1).FinishResearch();
    Press(2);
    game.Click("BuildingWindow.closeBtn");
    // Emptied only after cell 2 has started, so the refusal hits a start that would otherwise have
    // replaced a running research. The coin must be checked before the running one is stopped.
    PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
    Press(4);
    EXPECT_EQ(game.Text("FadeWindow.tips"), "金币不足");
    EXPECT_EQ(Building(4).Status(), BuildingStatus::Unlock);
    EXPECT_EQ(Building(2).Status(), BuildingStatus::Research);
}

TEST_F(ResearchScreenTest, AShortRowKeepsTheGridsShapeWithAnEmptyCell)
{
    game.Click("view_home.n32");
    const auto& tree = *BuildingLogic::BuildingDataList()[0];
    ASSERT_EQ(tree.Column(), 3);
    // 3 + 3 + 3 + 2 = 11, so cell 12 is a filler: it exists to hold the grid's shape but is
    // neither shown nor clickable.
    ASSERT_EQ(tree.Count(), 11) << "four rows, the last of two";
    EXPECT_TRUE(game.Showing(Cell(11)));
    ASSERT_NE(game.scope.Driver().Find(Cell(12)), nullptr);
    EXPECT_FALSE(game.Showing(Cell(12)));
    EXPECT_FALSE(game.CanClick(Cell(12)));
    // Cell 4 is the first of the second row, so it must share its x with cell 1.
    auto grid = game.scope.Driver().Find(kTree + std::string("cell4"));
    auto first = game.scope.Driver().Find(Cell(1));
    EXPECT_EQ(grid->X(), first->X()) << "the second row starts under the first";
}

namespace {

struct WidthCase {
    int32_t columns;
    float width;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.columns << " columns"; }

class ResearchGroupWidthTest : public ::testing::TestWithParam<WidthCase> {};

} // namespace

TEST_P(ResearchGroupWidthTest, AnEvenTreeGetsTheGapsBetweenItsPairs)
{
    // The expected widths are 350 a column, and an even count adds 110 for each pair: 3 x 350 =
    // 1050, but 4 x 350 + 2 x 110 = 1620.
    EXPECT_EQ(UI::Building::UI_BuildingList_Item::GroupWidth(GetParam().columns), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Columns, ResearchGroupWidthTest,
                         ::testing::Values(WidthCase{1, 350}, WidthCase{2, 810}, WidthCase{3, 1050}, WidthCase{4, 1620}));

// A start the purse cannot pay shows its funding in the warning colour; a stopped research
// resumes free, so its funding is not a warning.
TEST_F(ResearchScreenTest, FundingThePurseCannotPayShowsInTheWarningColour)
{
    // Looks the field up anew at each call, because the research window is closed and opened
    // between the readings.
    auto funding = [this] {
        auto text = std::dynamic_pointer_cast<Toolkit::TextField>(game.scope.Driver().Find("BuildingResearchWindow.funding"));
        return text ? text->TextColor() : Toolkit::Color{};
    };
    game.Click("view_home.n32");
    game.Click(Cell(1));
    const auto covered = funding();
    EXPECT_NE(covered, UI::CostText::kShortColor);
    game.Click("BuildingResearchWindow.closeBtn");
    const uint64_t coin = PlayerLogic::CurCoin();
    // The tree stays open, so tapping the cell again is enough to fill the research window with
    // the empty purse.
    PlayerLogic::OnReduceCoinEvent(coin);
    game.Click(Cell(1));
    EXPECT_EQ(funding(), UI::CostText::kShortColor);
    game.Click("BuildingResearchWindow.closeBtn");
    game.Click("BuildingWindow.closeBtn");
    // The coin is given back because the next press is a real start and has to be paid.
    PlayerLogic::OnAddCoinEvent(coin);
    Press(1); // started
    game.Click("BuildingWindow.closeBtn");
    Press(1); // stopped
    game.Click("BuildingWindow.closeBtn");
    ASSERT_EQ(Building(1).Status(), BuildingStatus::Stop);
    // Empty again, as in the warning case above; only the stopped status differs now, so the
    // normal colour must come from that.
    PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
    game.Click("view_home.n32");
    game.Click(Cell(1));
    EXPECT_EQ(funding(), covered) << "resuming costs nothing";
}

/*
 * Drives the land detail window inside a running game: buttons and texts are reached by dotted
 * component paths, and what they show is compared with the land, the purse and the clock in the
 * logic classes. The fixture starts a game and holds one land; tests that settle it first raise
 * its exploration, then open the window, then click, because the task checks read the build data
 * that settling provides. A parameterised suite checks the unlock text without a window, and a
 * last test repeats the settling on several screen shapes.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/GameScreens.h"
#include "Support/ScreenBattles.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/CostText.h"
#include "UI/Land/UI_Land_DetailWindow.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;
using UI::Land::UI_Land_DetailWindow;

namespace {

// 硫磺礁 near the third country's home: no man's land with natives, known at the start;
// 熔岩海峡 beside it.
using Testing::kLavaStrait;
using Testing::kSulphurReef;

struct LandDetailScreenTest : ::testing::Test {
    // The land is looked up after the game has started. A fatal failure in SetUp keeps the test
    // body from running, so the tests use the pointer without checking it again.
    void SetUp() override
    {
        game.StartGame();
        land = LandLogic::GetLandDataById(kSulphurReef);
        ASSERT_NE(land, nullptr);
    }
    // What a boat's exploration would have done: the land can be settled.
    void Explored() { land->UpdateExplore(60); }
    // Goes round the chart and shows the window directly. Called while the window is already open,
    // it fills it again for the current land and purse.
    void Open() { UI::UIWindows::ShowLandDetailWindow(land); }
    // As the player opens it: the chart dragged until the land is in view, then a tap on it.
    void TapOnChart()
    {
        // Both points share x = 1100, so the chart moves only vertically, by 600.
        game.Drag({1100, 300}, {1100, 900});
        game.Click(Testing::ChartLand(kSulphurReef));
    }
    // Settled by the window's own button.
    void Settled()
    {
        // Exploration has to come before the click, since the window offers the settlement button
        // only on a land explored far enough. The window stays open, so a test can go on to the
        // ProgramCom buttons.
        Explored();
        Open();
        game.Click("LandDetailWindow.BuildSettlementBtn");
        ASSERT_NE(land->CurBuildData(), nullptr);
    }
    // The running task's progress as the window shows it.
    float Running()
    {
        // A bar that can't be found or is hidden gives -1, which keeps it apart from a visible bar
        // at 0. Expecting 0 therefore checks that the bar shows as well as that it is empty.
        auto slider = std::dynamic_pointer_cast<Toolkit::ProgressBar>(
            game.scope.Driver().Find("LandDetailWindow.ProgramCom.slider"));
        return slider && slider->IsVisibleInTree() ? slider->Value() : -1;
    }
    // Computed anew at each call and cut down to whole coins. It dereferences the build data, so
    // the land must be settled first.
    uint64_t TaskCost() const { return static_cast<uint64_t>(land->CurBuildData()->CalculateBaseCost()); }
    // The player's purse at exactly that much.
    static void Purse(uint64_t coin)
    {
        // Emptying the purse first makes the sum exact whatever the game start handed out.
        PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
        PlayerLogic::OnAddCoinEvent(coin);
    }

    // Members are destroyed in reverse order, so the land reference is released before the game.
    Testing::GameScreens game;
    std::shared_ptr<Logic::Land::LandData> land;
};

} // namespace

TEST_F(LandDetailScreenTest, FoundASettlementQueueAPaidTaskAndSeeItDoneInGameTime)
{
    Explored();
    TapOnChart();
    EXPECT_EQ(game.Text("LandDetailWindow.name"), "硫磺礁");
    EXPECT_EQ(game.Text("LandDetailWindow.land"), "区域：赤岩群岛");
    EXPECT_EQ(game.Text("LandDetailWindow.search"), "探索度：60");
    EXPECT_EQ(game.Text("LandDetailWindow.goodsList.goods3.title"), "铜锭（未解锁）：需繁荣度1200");
    EXPECT_TRUE(game.Showing("LandDetailWindow.BuildSettlementBtn"));
    EXPECT_FALSE(game.Showing("LandDetailWindow.ProgramCom"));
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 1) << "the calendar waits while the window is open";

    game.Click("LandDetailWindow.BuildSettlementBtn");
    EXPECT_FALSE(game.Showing("LandDetailWindow.BuildSettlementBtn"));
    ASSERT_TRUE(game.Showing("LandDetailWindow.ProgramCom"));
    ASSERT_NE(land->CurBuildData(), nullptr);
    // rfind with position 0 can match only at the very start, so this is a prefix check; the
    // settlement's name after it is left open.
    EXPECT_EQ(game.Text("LandDetailWindow.settlement").rfind("定居点：", 0), 0u);
    EXPECT_EQ(game.Text("LandDetailWindow.ProgramCom.idleText"), "暂无建设任务");
    // Kept from before the purchase, so the expected charge doesn't depend on what the build data
    // computes once a task is queued.
    const auto cost = TaskCost();
    EXPECT_EQ(game.Text("LandDetailWindow.ProgramCom.buildCost"), std::to_string(cost));
    EXPECT_EQ(game.Text("LandDetailWindow.ProgramCom.buildTime"), "工期约10个月") << "the table's time for a first task";

    const uint64_t coin = PlayerLogic::CurCoin();
    // The amounts are unsigned: with less coin than cost, the subtraction below would wrap round
    // to a huge number.
    ASSERT_GE(coin, cost);
    game.Click("LandDetailWindow.ProgramCom.BuildBtn");
    EXPECT_EQ(PlayerLogic::CurCoin(), coin - cost);
    EXPECT_EQ(land->CurBuildData()->TaskNum(), 1);
    EXPECT_FALSE(game.Showing("LandDetailWindow.ProgramCom.idleText"));
    EXPECT_EQ(Running(), 0);
    // The queued task keeps the 10 months shown before the click, while the label already gives
    // 9.5 for the next one.
    EXPECT_DOUBLE_EQ(land->CurBuildData()->CurTaskDuration(), 10) << "as it was shown";
    EXPECT_EQ(game.Text("LandDetailWindow.ProgramCom.buildTime"), "工期约9.5个月") << "every task queued speeds up the next";

    game.Click("LandDetailWindow.closeBtn");
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
    // Both values are taken while the task still runs: the queue is empty at the end, and
    // prosperity needs a figure from before the gain.
    const uint64_t prosperity = land->Prosperity();
    const double duration = land->CurBuildData()->CurTaskDuration();
    // Half of 10 months puts the task in its middle. The window had to be closed first, because
    // the clock stands still while it is open.
    game.Play(duration / 2);
    // No drag is needed now, as the chart still lies where TapOnChart left it.
    game.Click(Testing::ChartLand(kSulphurReef));
    EXPECT_GT(Running(), 0) << "the running task's progress";
    game.Click("LandDetailWindow.closeBtn");
    // 5 months were played before and 6 follow, 11 in all, one past the task's 10.
    game.Play(duration / 2 + 1);
    EXPECT_EQ(land->CurBuildData()->TaskNum(), 0) << "done in game time";
    EXPECT_GT(land->Prosperity(), prosperity);
}

TEST_F(LandDetailScreenTest, CancellingAQueuedTaskRefundsExactlyOneTasksCost)
{
    Settled();
    // Exactly two tasks' worth: both presses go through and leave 0, so after the cancel the whole
    // purse is the refund.
    Purse(TaskCost() * 2);
    game.Click("LandDetailWindow.ProgramCom.BuildBtn");
    game.Click("LandDetailWindow.ProgramCom.BuildBtn");
    ASSERT_EQ(land->CurBuildData()->TaskNum(), 2);
    EXPECT_EQ(PlayerLogic::CurCoin(), 0u);

    game.Click("LandDetailWindow.ProgramCom.showBuildQueueBtn");
    EXPECT_EQ(game.Text("LandDetailWindow.ProgramCom.List.task2.title"), "建设任务2");
    // Task 1 is the running one; the cancelled task is still waiting behind it.
    game.Click("LandDetailWindow.ProgramCom.List.task2.cancelBtn");
    EXPECT_EQ(PlayerLogic::CurCoin(), TaskCost());
    EXPECT_EQ(land->CurBuildData()->TaskNum(), 1);
    EXPECT_FALSE(game.Showing("LandDetailWindow.ProgramCom.List")) << "back to the running task";
}

TEST_F(LandDetailScreenTest, WithoutTheCoinATaskIsNotQueuedAndNothingIsCharged)
{
    Settled();
    // One coin short is the tightest case that must be refused. The unchanged purse and the empty
    // queue show that the refusal comes before any charge.
    Purse(TaskCost() - 1);
    game.Click("LandDetailWindow.ProgramCom.BuildBtn");
    EXPECT_EQ(PlayerLogic::CurCoin(), TaskCost() - 1);
    EXPECT_EQ(land->CurBuildData()->TaskNum(), 0);
    EXPECT_EQ(game.Text("FadeWindow.tips"), "金币不足");
}

TEST_F(LandDetailScreenTest, WithNoTaskQueuedThereIsNothingToCancel)
{
    Settled();
    EXPECT_FALSE(game.CanClick("LandDetailWindow.ProgramCom.showBuildQueueBtn")) << "the queue is empty";
    const uint64_t coin = PlayerLogic::CurCoin();
    // Pressed anyway, as a touch on a disabled button would be delivered: nothing is refunded.
    Toolkit::Event press;
    game.scope.Driver().Find("LandDetailWindow.ProgramCom.showBuildQueueBtn")->Emit(press);
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
    // The logic is asked directly as well, so an empty queue is refused there and not only by the
    // disabled button.
    EXPECT_FALSE(land->OnCancelTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
}

TEST_F(LandDetailScreenTest, ALandNotExploredEnoughShowsNoForcesAndOffersNoWork)
{
    // Opened without Explored(), so the land keeps the exploration it has at the start of the
    // game.
    Open();
    EXPECT_EQ(game.Text("LandDetailWindow.enemyTips"), "探索不足，尚不清楚当地的势力");
    EXPECT_FALSE(game.Showing("LandDetailWindow.fightBtn"));
    EXPECT_FALSE(game.Showing("LandDetailWindow.BuildSettlementBtn"));
    EXPECT_FALSE(game.Showing("LandDetailWindow.ProgramCom"));
}

TEST_F(LandDetailScreenTest, TheForcesOnTheLandOpenTheHostilityListAndTheDetailCloses)
{
    Explored();
    Open();
    EXPECT_EQ(game.Text("LandDetailWindow.enemyTips"), "硫磺采集者0点敌意　");
    std::vector<int32_t> cancelled;
    // The callback writes to a local vector by reference, so it has to be removed before the test
    // returns. Listening only around the click keeps other broadcasts out.
    Common::Callback<int32_t> onCancel = [&cancelled](int32_t landId) { cancelled.push_back(landId); };
    Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::LAND_SELECT_CANCEL, onCancel);
    game.Click("LandDetailWindow.fightBtn");
    Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::LAND_SELECT_CANCEL, onCancel);
    EXPECT_FALSE(game.Showing("LandDetailWindow"));
    // Comparing the whole vector also proves that the cancel is sent exactly once.
    EXPECT_EQ(cancelled, std::vector{kSulphurReef}) << "the map clears its selection";
    EXPECT_TRUE(game.Showing("HostilityListWindow"));
    EXPECT_EQ(game.Text("HostilityListWindow.hostilityList.force1.influence"), "势力：硫磺采集者");
}

TEST_F(LandDetailScreenTest, ShownForAnotherLandWhileOpenItRefillsAndKeepsTheOpenWindowCount)
{
    Open();
    // An unchanged count shows that the second call reuses the open window. The pause depth of 1
    // below matters for the same reason: a second pause would outlast a single close.
    const int open = UI::UIWindows::CurShowWindowCount();
    UI::UIWindows::ShowLandDetailWindow(LandLogic::GetLandDataById(kLavaStrait));
    EXPECT_EQ(UI::UIWindows::CurShowWindowCount(), open);
    EXPECT_EQ(game.Text("LandDetailWindow.name"), "熔岩海峡");
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 1);
    EXPECT_FALSE(game.scope.Stage().HasModalWindow()) << "the map beside it stays usable";
}

TEST_F(LandDetailScreenTest, ALandLostWhileTheWindowIsOpenShowsItsNewState)
{
    Settled();
    // The loss is applied straight to the land, with no battle and no new Open(), so the window
    // has to pick up the change by itself.
    land->FightFail();
    EXPECT_FALSE(game.Showing("LandDetailWindow.ProgramCom"));
    EXPECT_TRUE(game.Showing("LandDetailWindow.BuildSettlementBtn")) << "it may be settled again";
    EXPECT_EQ(game.Text("LandDetailWindow.settlement"), "");
}

namespace {

// A 0 in one of the three numbers means that this condition isn't set.
struct UnlockCase {
    uint64_t search, prosperity, bribery;
    const char* text;
};

// GoogleTest finds this through the parameter's namespace and prints a failing case as, say,
// 20/500/300.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.search << "/" << c.prosperity << "/" << c.bribery; }

class LandDetailUnlockTextTest : public ::testing::TestWithParam<UnlockCase> {
protected:
    // Only the tip texts are needed, not a game; they are unloaded again so that the next test
    // starts without them.
    void SetUp() override { Testing::LoadGameTips(); }
    void TearDown() override { Data::Tips::SystemTips::UnLoadSysTips(); }
};

} // namespace

TEST_P(LandDetailUnlockTextTest, TheFirstConditionThatIsSetFollowsTheName)
{
    const auto& c = GetParam();
    // Exploration is asked first, then prosperity, then bribery: 20/500/300 names only the 20,
    // 0/500/300 the 500, and with all three at 0 the bare name is left.
    EXPECT_EQ(UI_Land_DetailWindow::UnlockText("硫磺", c.search, c.prosperity, c.bribery), c.text);
}

INSTANTIATE_TEST_SUITE_P(Conditions, LandDetailUnlockTextTest,
                         ::testing::Values(UnlockCase{0, 500, 300, "硫磺：需繁荣度500"},
                                           UnlockCase{20, 500, 300, "硫磺：需探索度20"},
                                           UnlockCase{0, 0, 300, "硫磺：需租借度300"},
                                           UnlockCase{0, 0, 0, "硫磺"}));

// The task's cost tells beforehand whether the purse covers it, and again once a task is paid.
TEST_F(LandDetailScreenTest, ATaskCostThePurseCannotPayShowsInTheWarningColour)
{
    Settled();
    // Looked up once and read again after the refill and the click, so the test relies on the
    // window keeping the same text field.
    auto cost = std::dynamic_pointer_cast<Toolkit::TextField>(game.scope.Driver().Find("LandDetailWindow.ProgramCom.buildCost"));
    ASSERT_NE(cost, nullptr);
    // One and a half times the cost: at a cost of 100 the purse holds 150, which covers the first
    // task and leaves 50, too little for a second.
    Purse(TaskCost() + TaskCost() / 2);
    // The purse was changed behind the open window; showing it again makes it judge the cost by
    // the new sum.
    Open();
    EXPECT_NE(cost->TextColor(), UI::CostText::kShortColor);
    game.Click("LandDetailWindow.ProgramCom.BuildBtn");
    ASSERT_EQ(land->CurBuildData()->TaskNum(), 1);
    EXPECT_EQ(cost->TextColor(), UI::CostText::kShortColor) << "a second task is not covered";
}

// On a screen squarer than 16:9 the window grows into the spare height, as large as a wide
// screen of that height shows it, while the map keeps 40 % of the width; it still lies on the
// screen at its right edge and answers clicks.
TEST(LandDetailScreenShapeTest, OnASquarerScreenTheWindowGrowsBesideTheMapAndAnswersClicks)
{
    struct Shape {
        float width, height, scale;
    };
    // Comes to 1324.8 / 1000 = 1.3248. The factor 0.6 is the width left over when the map keeps
    // its 0.4.
    const float widest = 0.6f * 2208 / 1000; // the map's share of the width bounds it
    // The first two shapes are exactly 16:9 and stay at scale 1; 1024x768 (1.33) and 1280x1024
    // (1.25) are squarer and both reach the bound.
    for (const Shape shape : {Shape{1280, 720, 1}, Shape{1920, 1080, 1}, Shape{1024, 768, widest}, Shape{1280, 1024, widest}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // Each shape gets a game of its own, so the land settled in one round is unsettled again
        // in the next.
        Testing::GameScreens game;
        game.StartGame();
        game.scope.Stage().SetScreenSize({shape.width, shape.height});
        auto land = LandLogic::GetLandDataById(kSulphurReef);
        ASSERT_NE(land, nullptr);
        land->UpdateExplore(60);
        UI::UIWindows::ShowLandDetailWindow(land);
        auto window = std::dynamic_pointer_cast<Toolkit::Window>(game.scope.Driver().Find("LandDetailWindow"));
        ASSERT_NE(window, nullptr);
        EXPECT_NEAR(window->Scale().x, shape.scale, 1e-3);
        EXPECT_EQ(window->Scale().x, window->Scale().y);
        const Toolkit::Vec2 stage = game.scope.Stage().Size();
        const Toolkit::Rect box = window->GlobalRect();
        // Positions are compared in stage units, not screen pixels, with half a unit allowed for
        // rounding.
        EXPECT_NEAR(box.Right(), stage.x, 0.5f);
        EXPECT_GE(box.x, 0.4f * stage.x - 0.5f);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.Bottom(), stage.y);
        // The click has to land on the enlarged button, so this also checks that hit testing
        // follows the scale.
        game.Click("LandDetailWindow.BuildSettlementBtn");
        EXPECT_NE(land->CurBuildData(), nullptr);
        game.Click("LandDetailWindow.closeBtn");
        EXPECT_FALSE(game.Showing("LandDetailWindow"));
    }
}

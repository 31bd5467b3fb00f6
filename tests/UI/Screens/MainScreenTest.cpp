/*
 * Checks the main screen around the map: money, date, tax adverts, the sliding fleet strip, the
 * research progress, the battle list and the speed and volume bars. Most tests start a game,
 * change the static logic or broadcast an event, let the driver run some frames or seconds, and
 * then read the widgets by path. Running time between the action and the check matters, since
 * slides, the calendar and battles advance only while the driver runs. One test plays into a
 * second game, because the screen and its progress timer have to survive the change.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingListData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Data/Land/LandDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Home/HomeLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/RoleData.h"
#include "Logic/Player/PlayerLogic.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/GameScreens.h"
#include "Support/PlayScope.h"
#include "Support/ScreenBattles.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/List.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ProgressBar.h"
#include "UI/GameViews.h"
#include "UI/MainUI/UI_MainUI_TimeCtrl.h"
#include "UI/MainUI/UI_MainUI_Wnd.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;

namespace {

// Gives the tests a started game and short ways to the main view, the strip's position and the
// expected date text.
class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override { play.StartGame("mode2", "regime3"); }
    // The cast is unchecked and relies on the main view being a UI_MainUI_Wnd.
    UI::MainUI::UI_MainUI_Wnd& Hud() { return static_cast<UI::MainUI::UI_MainUI_Wnd&>(UI::GameViews::Instance().MainUIView()); }
    // 0 with the strip in place, 264 once it has slid away.
    float StripY() { return play.Tree().Find("view_home.dock.BoatDetailPage")->Y(); }
    // Builds the expected text from the game's own clock, with the month unpadded, so it can be
    // compared at whatever date the game has reached.
    std::string Date()
    {
        auto date = TimeLogic::CurTime();
        return std::to_string(date.Year()) + "年" + std::to_string(date.Month()) + "月";
    }
    Testing::PlayScope play;
};

} // namespace

TEST_F(MainScreenTest, ShowsTheFlagMoneyDateAndWhatIsLeftOfTheTaxAdverts)
{
    EXPECT_EQ(play.Text("view_home.flag"), "ui://package_common/t_flag_3");
    EXPECT_EQ(play.Text("view_home.money"), std::to_string(PlayerLogic::CurCoin()));
    // The text reads as what is left over the total, both taken from PlayerLogic and not written
    // out here.
    EXPECT_EQ(play.Text("view_home.taxBtn.title"), "剩余" + std::to_string(PlayerLogic::CurTaxNum()) + "/" +
                                                       std::to_string(PlayerLogic::TotalTaxNum()) + "次");
    // Lets the calendar run on, so the date text has to keep up and not just show the opening
    // date.
    play.Driver().RunSeconds(13);
    EXPECT_EQ(play.Text("view_home.TimePage.time"), Date());
    // The money text must follow the event at once; no frame is run in between.
    PlayerLogic::OnAddCoinEvent(123);
    EXPECT_EQ(play.Text("view_home.money"), std::to_string(PlayerLogic::CurCoin())) << "on REFRESH_COIN";
}

TEST_F(MainScreenTest, TheDateIsTheMainTimeTextWithoutLeadingZeros)
{
    // The page is created on its own from the package, so a date can be set without waiting for
    // the game to reach it.
    auto page = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject("package_game", "TimePage"));
    ASSERT_TRUE(page);
    UI::MainUI::UI_MainUI_TimeCtrl time(page);
    // A one-digit month is the case where padding would show: 7 must not become 07.
    time.SetDate(1523, 7);
    EXPECT_EQ(page->GetChildAs<Toolkit::TextField>("time")->Text(), "1523年7月");
}

TEST(MainScreenTaxTest, TheTaxAdvertPaysItsParameterAndTheYearsShareOfTheTaxTruncated)
{
    // 1000 + 0.5 * 3001 = 2500.5, and the fraction is dropped.
    EXPECT_EQ(UI::MainUI::UI_MainUI_Wnd::TaxAdCoin(1000, 0.5f, 3001), 2500u);
    // -5000 + 0.5 * 10 is -4995. The result is unsigned, so without the lower bound of 0 a
    // negative sum could not be represented.
    EXPECT_EQ(UI::MainUI::UI_MainUI_Wnd::TaxAdCoin(-5000, 0.5f, 10), 0u) << "never a negative coin";
}

TEST_F(MainScreenTest, AWindowSlidesTheFleetStripAwayAndTheLastOneToCloseBringsItBack)
{
    ASSERT_EQ(StripY(), 0);
    ASSERT_TRUE(play.Click("view_home.BoatBtn"));
    // Thirty frames let the slide finish; read earlier, the position would be somewhere between
    // its two ends.
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 264) << "\"jiandui\" played backward";
    // This was the only open window, so its closing brings the strip back.
    ASSERT_TRUE(play.Click("BuildBoatWindow.closeBtn"));
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 0) << "played forward";
}

// The tab's arrow tells which way the next press slides the strip, also after a window
// slid it; a strip the player had put away comes back with its window's close.
TEST_F(MainScreenTest, TheTabsArrowFollowsTheStripWhenAWindowSlidesIt)
{
    const std::string page = "view_home.dock.BoatDetailPage.";
    // The two arrows are read separately, which lets the checks below catch both or neither being
    // shown.
    auto arrowUp = [&] { return play.Tree().Find(page + "arrowUp")->IsVisibleInTree(); };
    auto arrowDown = [&] { return play.Tree().Find(page + "arrowDown")->IsVisibleInTree(); };
    ASSERT_TRUE(arrowDown());
    // The player puts the strip away before any window opens.
    ASSERT_TRUE(play.Click(page + "retractBtn"));
    play.Driver().RunFrames(30);
    ASSERT_TRUE(arrowUp());
    // Opening a window finds the strip already away, so the arrow must stay as it is.
    ASSERT_TRUE(play.Click("view_home.BoatBtn"));
    play.Driver().RunFrames(30);
    EXPECT_TRUE(arrowUp());
    // The close brings back even a strip the player had put away, and the arrow has to turn with
    // it.
    ASSERT_TRUE(play.Click("BuildBoatWindow.closeBtn"));
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 0);
    EXPECT_TRUE(arrowDown()) << "the strip is back";
    EXPECT_FALSE(arrowUp());
    // The second round starts with the strip in place, so this time the window does the sliding.
    ASSERT_TRUE(play.Click("view_home.BoatBtn"));
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 264);
    EXPECT_TRUE(arrowUp()) << "slid away by the window";
    EXPECT_FALSE(arrowDown());
    ASSERT_TRUE(play.Click("BuildBoatWindow.closeBtn"));
    play.Driver().RunFrames(30);
    // If the tab still remembered the window's slide, this press would try to bring the strip in
    // and the position would stay 0. Ending at 264 shows that the tab's state follows the strip.
    ASSERT_TRUE(play.Click(page + "retractBtn"));
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 264) << "the first press after the window puts the strip away";
}

TEST_F(MainScreenTest, TheStripsOwnButtonSlidesItAwayAndBack)
{
    // No window is involved here: the button alone moves the strip both ways.
    ASSERT_TRUE(play.Click("view_home.dock.BoatDetailPage.retractBtn"));
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 264);
    EXPECT_EQ(play.Tree().Find("view_home.dock.BoatDetailPage.arrowUp")->InternalVisible(), true);
    // Pressed while the strip is away, so the tab itself must remain reachable.
    ASSERT_TRUE(play.Click("view_home.dock.BoatDetailPage.retractBtn")) << "the tab stays on the screen";
    play.Driver().RunFrames(30);
    EXPECT_EQ(StripY(), 0);
}

TEST_F(MainScreenTest, ResearchShowsItsProgressMonthByMonthUntilItEnds)
{
    auto* building = Logic::Building::BuildingLogic::BuildingDataList().front()->GetRootBuildingData();
    ASSERT_TRUE(building);
    // Pays for the research whatever the opening balance is.
    PlayerLogic::OnAddCoinEvent(100000);
    ASSERT_TRUE(building->StartResearch());
    // As the building window does when it closes.
    Common::Messenger<>::Broadcast(MessengerEventDef::MAP_BUILD_PROGRESS);
    // The handle is kept for the whole test, since the same widget is shown and later hidden
    // again.
    auto research = play.Tree().Find("view_home.BuildingProgress");
    EXPECT_TRUE(research->IsVisibleInTree()) << "\"BuildingCrtl\" on page 1";
    EXPECT_FALSE(play.Tree().Find("view_home.BuildingBoatProgress")->InternalVisible()) << "no boat is being built";
    // The main screen reports that it is refreshing while research is under way.
    EXPECT_TRUE(Hud().IsRefresh());
    auto bar = std::dynamic_pointer_cast<Toolkit::ProgressBar>(research);
    ASSERT_TRUE(bar);
    // Only the growth is compared, so the check does not depend on how long this research takes.
    float before = bar->Value();
    play.Driver().RunSeconds(2);
    EXPECT_GT(bar->Value(), before) << "refreshed by the month";
    // Waits on the logic instead of a fixed time; the limit of 400 keeps a research that never
    // ends from hanging the test.
    ASSERT_TRUE(play.RunUntil([&] { return Logic::Building::BuildingLogic::GetResearchBuilding() == nullptr; }, 400));
    // The logic ends first and the screen follows, so it gets a second more before it is read.
    play.Driver().RunSeconds(1);
    EXPECT_FALSE(research->IsVisibleInTree()) << "back on page 0 once it ends";
    EXPECT_FALSE(Hud().IsRefresh());
}

TEST_F(MainScreenTest, NoBattlesGiveAnEmptyBattleListOfHeightZero)
{
    // Announces a battle on land 3 although none is running. The list has to be filled from the
    // battles themselves, not from the event.
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT, 3);
    auto list = std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find("view_home.FightList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ItemCount(), 0);
    // The height follows the number of items, so an empty list takes up no room.
    EXPECT_EQ(list->Height(), 0);
}

// The calendar takes every timer back when a game ends: the main screen gives its own back
// as it hides and takes a fresh one in the next game, so no stale handle is ever used.
TEST_F(MainScreenTest, TheProgressTimerIsGivenBackWithTheGameAndTakenAfreshInTheNext)
{
    // Research in the first game makes the main screen hold a timer when that game ends.
    PlayerLogic::OnAddCoinEvent(100000);
    ASSERT_TRUE(Logic::Building::BuildingLogic::BuildingDataList().front()->GetRootBuildingData()->StartResearch());
    Common::Messenger<>::Broadcast(MessengerEventDef::MAP_BUILD_PROGRESS);
    ASSERT_TRUE(Hud().IsRefresh());
    // Capturing starts before the game ends, so a warning during the end, the menus or the second
    // game is found at the last check.
    Engine::LogCapture log;
    // As the calendar does at the end date.
    UI::UIWindows::ShowResultWindow(&Logic::Home::HomeLogic::GameEndEvent);
    ASSERT_TRUE(play.RunUntilShown("ResultWindow.OkBtn"));
    ASSERT_TRUE(play.Click("ResultWindow.OkBtn"));
    // Waits until the button can really be clicked, not merely until it is in the tree.
    ASSERT_TRUE(play.RunUntil([&] { return play.Tree().CanClick(play.Tree().Find("view_mode.OkBtn")).ok; }, 10));
    // Between the games there is nothing to refresh, and the timer must already have been given
    // back.
    EXPECT_FALSE(Hud().IsRefresh());
    // Goes through the menus as a player would: mode, country, then the opening dialogue.
    ASSERT_TRUE(play.Click("view_mode.OkBtn"));
    ASSERT_TRUE(play.Click("SelecMainRegimeWindow.startBtn"));
    ASSERT_TRUE(play.RunUntil([&] { return play.Has("DialogueWindow.okBtn"); }, 10));
    ASSERT_TRUE(play.Click("DialogueWindow.okBtn"));
    // The second game has its own purse, so the coin is added again.
    PlayerLogic::OnAddCoinEvent(100000);
    // The building is fetched anew from the list instead of reusing the first game's pointer.
    auto* research = Logic::Building::BuildingLogic::BuildingDataList().front()->GetRootBuildingData();
    ASSERT_TRUE(research->StartResearch());
    Common::Messenger<>::Broadcast(MessengerEventDef::MAP_BUILD_PROGRESS);
    auto bar = std::dynamic_pointer_cast<Toolkit::ProgressBar>(play.Tree().Find("view_home.BuildingProgress"));
    const float before = bar->Value();
    // A refresh in the second game can only come from a timer taken in that game.
    play.Driver().RunSeconds(2);
    EXPECT_GT(bar->Value(), before) << "refreshed in the second game too";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "CustomTimer handle is stale: the timer was given back"));
}

// A battle the player starts against a land's natives joins the list; touching it moves the
// map to the battle.
TEST_F(MainScreenTest, ARunningBattleIsListedAndTouchingItFocusesTheMapOnIt)
{
    // Stays null when the search finds no land with natives, which the assertion after the loop
    // reports.
    std::shared_ptr<Logic::Player::RoleData> natives;
    // The assignment inside the condition is intended: the first land that has natives ends the
    // loop and leaves them in the variable.
    for (const auto& land : Logic::Land::LandLogic::AllLandData())
        if ((natives = Logic::Player::AboriginalForces().GetAboriginalData(land->CurLandId())))
            break;
    ASSERT_TRUE(natives);
    ASSERT_TRUE(Logic::Player::FightEntry().StartFight(natives, false));
    auto list = std::dynamic_pointer_cast<Toolkit::List>(play.Tree().Find("view_home.FightList"));
    // The battle does not have to be listed at once, so the driver runs until the item appears.
    ASSERT_TRUE(play.RunUntil([&] { return list->ItemCount() == 1; }, 10));
    const auto* land = Data::StaticData::LandMgr().GetLandById(natives->CurLandId());
    EXPECT_EQ(play.Text("view_home.FightList.[0].landName"), land->Name());
    EXPECT_GT(list->Height(), 0);
    std::vector<int32_t> focused;
    // Held in a named variable because the same callback must be passed when it is removed. It
    // writes to a local vector, so it must not stay registered after the test.
    Common::Callback<std::shared_ptr<Logic::Fight::FightLandData>> focus = [&](std::shared_ptr<Logic::Fight::FightLandData> fight) {
        focused.push_back(fight->LandId());
    };
    Common::Messenger<std::shared_ptr<Logic::Fight::FightLandData>>::AddListener(MessengerEventDef::LAND_MOVE_FOCUS, focus);
    // The item must be on screen before it can be touched.
    ASSERT_TRUE(play.RunUntilShown("view_home.FightList.[0]"));
    // An expectation and not an assertion, so a failed click still reaches the removal of the
    // listener below.
    EXPECT_TRUE(play.Click("view_home.FightList.[0]"));
    Common::Messenger<std::shared_ptr<Logic::Fight::FightLandData>>::RemoveListener(MessengerEventDef::LAND_MOVE_FOCUS, focus);
    // Exactly one focus event, and for the land of this battle.
    EXPECT_EQ(focused, std::vector<int32_t>{natives->CurLandId()});
}

// The speed and volume bars at the top middle cover the chart only where they are drawn: the
// third country's home reaches under them, and a tap on it just below them opens its
// buildings, while a tap on the bar stays with the bar.
TEST(MainScreenChromeTest, TheChartAnswersATapRightBesideTheSpeedAndVolumeBars)
{
    // Uses its own GameScreens rather than the fixture, since it starts as the third country and
    // looks objects up on the chart.
    Testing::GameScreens game;
    game.StartGame(3);
    auto& driver = game.scope.Driver();
    auto home = driver.Find(Testing::ChartLand(3));
    auto speed = driver.Find("view_home.speed");
    auto volume = driver.Find("view_home.volume");
    ASSERT_TRUE(home && speed && volume);
    const Toolkit::Rect land = home->GlobalRect();
    // One rectangle around both bars. Its bottom edge is the line below which a tap belongs to the
    // chart.
    const Toolkit::Rect bars = Toolkit::Enclosing(speed->GlobalRect(), volume->GlobalRect());
    // Without an overlap the rest would hold trivially, so the layout is checked first.
    ASSERT_FALSE(land.Intersect(bars).Empty()) << "the home lies partly under the bars";
    // Takes the middle of the bars, kept 20 inside the home's sides: with a home from 100 to 500
    // and bars centred at 600, x becomes 480. The home must be at least 40 wide, since clamp needs
    // its lower bound not to exceed the upper.
    const float x = std::clamp(bars.Center().x, land.x + 20, land.Right() - 20);
    // At the height of the speed bar's middle some object other than the home must take the tap.
    auto onBar = game.scope.Stage().HitTest({x, speed->GlobalRect().Center().y});
    ASSERT_TRUE(onBar);
    EXPECT_NE(onBar, home) << "the bar takes a tap where it is drawn";
    // The same x, 4 below the bars, reaches the home, so nothing invisible extends past the drawn
    // bars.
    EXPECT_EQ(game.scope.Stage().HitTest({x, bars.Bottom() + 4}), home);
    // The hit test above only asks who would answer; this sends a real touch and expects the
    // window.
    game.TouchAt(x, bars.Bottom() + 4);
    EXPECT_TRUE(game.Showing("BuildingWindow"));
}

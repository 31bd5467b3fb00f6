/*
 * Drives the home view and the country window by clicking named components, and compares what they
 * show with the loaded mode and country tables. SetUp loads the world, adds the packages and shows
 * the view, so a test begins at the mode choice. Two listeners record the map's focus and toggle
 * messages in order, which lets a test check how many were sent as well as which. OpenCountries
 * leads on from a mode card to the country window, and Lines reads the text list of either screen.
 */
#include "AutoPlay/WorldLoader.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Initial/InitialDataMgr.h"
#include "Data/Mode/ModeDataMgr.h"
#include "Data/StaticData.h"
#include "Loader/MainTaskRunner.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ProjectPackages.h"
#include "Support/UIScope.h"
#include "Support/WholeGame.h"
#include "Toolkit/Loader.h"
#include "UI/GameViews.h"
#include "UI/Mode/UI_Mode_SelectRegimeWindow.h"
#include "UI/Mode/UI_Mode_Wnd.h"
#include "UI/UIMgr.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Game::GameLogic;
using UI::Mode::UI_Mode_SelectRegimeWindow;

namespace {

// The home view and the country window on the default world and the project's packages.
class HomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and the test body is skipped, but TearDown still
        // runs.
        ASSERT_EQ(AutoPlay::LoadWorld(Testing::DefaultResDir()), "");
        ASSERT_TRUE(Testing::AddProjectPackage("package_common"));
        ASSERT_TRUE(Testing::AddProjectPackage("package_home"));
        UI::UIMgr::Prepare();
        // Listening starts before the view is shown, so that messages sent while it opens are
        // recorded too.
        Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_SELECT_FOCUS, m_Focus);
        Common::Messenger<bool>::AddListener(MessengerEventDef::MAP_OPERATE_TOGGLE, m_Toggle);
        ASSERT_GE(scope.RunToEnd(UI::UIMgr::ShowUISync(view)), 0);
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, so they have to be removed before it is destroyed;
        // the next test brings a fixture of its own.
        Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_SELECT_FOCUS, m_Focus);
        Common::Messenger<bool>::RemoveListener(MessengerEventDef::MAP_OPERATE_TOGGLE, m_Toggle);
        AutoPlay::UnloadWorld();
    }

    // Reads the titles of line1 to line6 under the given list. A title that cannot be read becomes
    // "?", which differs from an empty line, so a missing component fails the comparison with
    // SixLines.
    std::vector<std::string> Lines(const std::string& list)
    {
        std::vector<std::string> texts;
        for (int i = 1; i <= 6; ++i)
            texts.push_back(scope.Driver().Text(list + ".line" + std::to_string(i) + ".title").value_or("?"));
        return texts;
    }
    // Pads a table's texts to the six lines a list has: three texts become those three and three
    // empty ones. More than six would be cut to the first six.
    static std::vector<std::string> SixLines(std::vector<std::string> texts)
    {
        texts.resize(6);
        return texts;
    }
    bool HomeShown() { return view.RootComponent() && view.RootComponent()->IsVisibleInTree(); }
    // Gives 0 while no mode is chosen.
    int ModeId() { return GameLogic::SelectModeInfo() ? GameLogic::SelectModeInfo()->ModeId() : 0; }
    // Looks the window up afresh on each call, and gives null when it is not there or is of
    // another type. The pointer is not owned; ask again after a click that may close the window.
    UI_Mode_SelectRegimeWindow* Window()
    {
        return dynamic_cast<UI_Mode_SelectRegimeWindow*>(scope.Driver().Find("SelecMainRegimeWindow").get());
    }
    // An assertion that fails in here ends only this helper, and the calling test goes on.
    void OpenCountries(const char* mode = "mode2")
    {
        ASSERT_TRUE(scope.Driver().Click(std::string("view_mode.modeList.") + mode));
        ASSERT_TRUE(scope.Driver().Click("view_mode.OkBtn"));
        ASSERT_TRUE(Window());
    }
    static const std::vector<const Data::Initial::InitialInfo*> Countries()
    {
        return Data::StaticData::InitialMgr().GetInitials();
    }

    Testing::UIScope scope;
    UI::ViewBase& view = UI::GameViews::Instance().ModeView();
    std::vector<int32_t> focus;
    std::vector<bool> toggles;
    // Kept as members so that AddListener and RemoveListener are given the same callback.
    Common::Callback<int32_t> m_Focus = [this](int32_t land) { focus.push_back(land); };
    Common::Callback<bool> m_Toggle = [this](bool on) { toggles.push_back(on); };
};

} // namespace

TEST_F(HomeScreenTest, TheHomeViewChoosesTheFirstModeAndShowsItsLinesWithTheCardsOfTheTable)
{
    const auto modes = Data::StaticData::ModeMgr().AllModeList();
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(ModeId(), modes[0]->ModeId());
    ASSERT_EQ(modes[0]->StrArrDestribe().size(), 3u) << "three lines filled, three left empty";
    EXPECT_EQ(Lines("view_mode.list"), SixLines(modes[0]->StrArrDestribe()));
    for (int i = 0; i < 3; ++i) {
        std::string card = "view_mode.modeList.mode" + std::to_string(i + 1);
        EXPECT_EQ(scope.Driver().Text(card + ".title"), modes[static_cast<size_t>(i)]->StrName());
        // The card's name counts places from 1, while its icon ends in the mode's own id, so the
        // two numbers come from different sources.
        EXPECT_EQ(scope.Driver().Text(card + ".icon"), "ui://package_home/t_qiuzhang_" + std::to_string(modes[static_cast<size_t>(i)]->ModeId()));
    }
}

// Destroyed at the game's quit and made again in the same process (the next test, a
// replay's fresh start): the lines are the new view's.
TEST_F(HomeScreenTest, TheHomeViewMadeAgainShowsItsLines)
{
    // The packages are added again before showing, as in SetUp, and the same view reference is
    // then shown a second time.
    UI::UIMgr::DestoryAll();
    ASSERT_TRUE(Testing::AddProjectPackage("package_common"));
    ASSERT_TRUE(Testing::AddProjectPackage("package_home"));
    ASSERT_GE(scope.RunToEnd(UI::UIMgr::ShowUISync(view)), 0);
    EXPECT_EQ(Lines("view_mode.list"), SixLines(Data::StaticData::ModeMgr().AllModeList()[0]->StrArrDestribe()));
}

TEST_F(HomeScreenTest, ClickingAModeCardChoosesItAndReplacesTheLines)
{
    const auto modes = Data::StaticData::ModeMgr().AllModeList();
    ASSERT_TRUE(scope.Driver().Click("view_mode.modeList.mode3"));
    EXPECT_EQ(ModeId(), modes[2]->ModeId());
    EXPECT_EQ(Lines("view_mode.list"), SixLines(modes[2]->StrArrDestribe()));
    // Called directly, past the cards, with null in place of a mode: the third mode, chosen above,
    // has to stay.
    static_cast<UI::Mode::UI_Mode_Wnd&>(view).OnModeSelectEvent(nullptr);
    EXPECT_EQ(ModeId(), modes[2]->ModeId()) << "no mode chooses nothing";
}

TEST_F(HomeScreenTest, TheCountryWindowShowsEveryCountryOpensOnTheFirstAndMovesTheMapToTheChosenOne)
{
    OpenCountries();
    EXPECT_FALSE(HomeShown());
    const auto countries = Countries();
    ASSERT_EQ(countries.size(), 6u);
    for (size_t i = 0; i < countries.size(); ++i) {
        std::string item = "SelecMainRegimeWindow.regimeList.regime" + std::to_string(i + 1);
        EXPECT_EQ(scope.Driver().Text(item + ".title"), countries[i]->LandName());
        EXPECT_EQ(scope.Driver().Text(item + ".icon"), "ui://package_common/" + countries[i]->NationalEmblem());
    }
    // Opening the window already selects the first country, so one focus message is there before
    // any click.
    EXPECT_EQ(focus, std::vector<int32_t>{countries[0]->LandId()});
    EXPECT_EQ(Window()->CurSelectInfo(), countries[0]);
    EXPECT_EQ(Lines("SelecMainRegimeWindow.list"), SixLines(countries[0]->DescribeArray()));

    ASSERT_TRUE(scope.Driver().Click("SelecMainRegimeWindow.regimeList.regime3"));
    // The click adds a second message after the first; comparing the whole list also shows that
    // none was sent twice.
    EXPECT_EQ(focus, (std::vector<int32_t>{countries[0]->LandId(), countries[2]->LandId()}));
    EXPECT_EQ(Window()->CurSelectInfo(), countries[2]);
    EXPECT_EQ(Lines("SelecMainRegimeWindow.list"), SixLines(countries[2]->DescribeArray()));
    EXPECT_FALSE(scope.Driver().CanClick(scope.Driver().Find("view_mode.OkBtn"))) << "modal over the home view";
}

TEST_F(HomeScreenTest, AnIndexOutsideTheCountryListSelectsNothing)
{
    OpenCountries();
    const auto countries = Countries();
    // With six countries the valid indexes are 0 to 5, so -1 and 6 lie just outside either end.
    for (int index : {-1, 6, 100})
        Window()->OnClickEvent(index);
    EXPECT_EQ(Window()->CurSelectInfo(), countries[0]);
    // The one message is from the opening; a refused index must not move the map either.
    EXPECT_EQ(focus.size(), 1u);
}

// Back, the close button and Escape all leave the player at the mode choice, with the
// first mode chosen afresh and nothing paused or locked.
TEST_F(HomeScreenTest, EveryWayOfClosingTheCountryWindowGoesBackToTheModes)
{
    Logic::Time::TimeLogic::CurLogic();
    for (const char* way : {"backBtn", "closeBtn", "Escape"}) {
        SCOPED_TRACE(way);
        // The listener records through all three rounds, so each round starts with an empty list
        // to expect exactly one lock and one unlock.
        toggles.clear();
        // The third mode is picked so that the return to the first is a real change; with the
        // first picked, the check below would pass even if nothing were reset.
        OpenCountries("mode3");
        // The open window holds one pause. If a way of closing failed to release it, the depth
        // would not be back at 0 below.
        EXPECT_EQ(Logic::Time::TimeLogic::Clock()->PauseDepth(), 1);
        if (std::string(way) == "Escape") {
            // Escape is a key and not a component, so it goes to the stage as input instead of
            // through a click.
            scope.Stage().HandleInput(Engine::KeyEvent{Engine::Key::Escape, true});
        } else {
            ASSERT_TRUE(scope.Driver().Click(std::string("SelecMainRegimeWindow.") + way));
        }
        EXPECT_FALSE(Window());
        EXPECT_TRUE(HomeShown());
        EXPECT_EQ(ModeId(), Data::StaticData::ModeMgr().AllModeList()[0]->ModeId()) << "the first mode afresh";
        EXPECT_EQ(Lines("view_mode.list"), SixLines(Data::StaticData::ModeMgr().AllModeList()[0]->StrArrDestribe()));
        EXPECT_EQ(Logic::Time::TimeLogic::Clock()->PauseDepth(), 0);
        EXPECT_EQ(UI::UIWindows::CurShowWindowCount(), 0);
        EXPECT_EQ(toggles, (std::vector<bool>{false, true})) << "the map locked once and unlocked once";
        EXPECT_TRUE(scope.Driver().CanClick(scope.Driver().Find("view_mode.OkBtn")));
    }
}

TEST_F(HomeScreenTest, StartSetsTheGameUpForTheChosenCountryAndModeWithoutGoingBack)
{
    Common::MainTaskRunner runner;
    OpenCountries("mode2");
    ASSERT_TRUE(scope.Driver().Click("SelecMainRegimeWindow.regimeList.regime3"));
    ASSERT_TRUE(scope.Driver().Click("SelecMainRegimeWindow.startBtn"));
    EXPECT_FALSE(Window());
    EXPECT_FALSE(HomeShown()) << "the game's entry takes over, not the mode choice";
    // The names regime3 and mode2 count from 1, so they stand for index 2 of the countries and
    // index 1 of the modes.
    EXPECT_EQ(Logic::Land::LandLogic::CurMainLandId(), Countries()[2]->LandId());
    EXPECT_EQ(ModeId(), Data::StaticData::ModeMgr().AllModeList()[1]->ModeId());
    // The game that the start button set up is ended here, before TearDown unloads the world.
    GameLogic::OnDestroyGame();
    Testing::ResetAfterWholeGames();
}

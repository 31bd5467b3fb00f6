/*
 * Checks what the map shows for lands and fogs against the static data tables, and what a tap on a
 * land does. Some tests look at the chart as it stands before a game, when every fog is closed,
 * and others call StartGame first because they need known lands or a home. Actions go in either as
 * broadcasts or as clicks through the UI driver, and the frames stepped afterwards let fades and
 * windows catch up. Stacking is judged by child index on the page, where a higher index lies on
 * top.
 */
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Support/ChartScope.h"
#include "Toolkit/Image.h"
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"
#include "UI/Land/UI_Land_Flag.h"
#include "UI/Land/UI_Land_Fog.h"

#include <set>

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::StaticData;

namespace {

// The land's mark point from the static tables, in the page's coordinates, so it compares directly
// with positions and boxes of the page's children.
Toolkit::Vec2 Mark(int32_t landId)
{
    auto p = StaticData::LandMgr().GetLandPos(landId);
    return {p.x, p.y};
}

class LandMapMarkersTest : public ::testing::Test {
protected:
    Testing::ChartScope chart;
};

TEST_F(LandMapMarkersTest, EveryLandHasItsMarkerAtItsMarkPointWithItsName)
{
    const auto& lands = StaticData::LandMgr().AllLand();
    // The counts must agree first: the loop walks the table, so it would not notice an item on the
    // map that has no land behind it.
    ASSERT_EQ(chart.Wnd().LandItems().size(), lands.Size());
    for (const auto& [id, info] : lands) {
        auto& item = chart.Land(id);
        EXPECT_EQ(item.MarkCom()->Position(), Mark(id)) << id;
        // The harbour lies within the land's picture and its component.
        EXPECT_TRUE(item.LandLoader()->BoxInParent().Contains(Mark(id))) << id;
        ASSERT_TRUE(item.LandCom()) << id;
        EXPECT_EQ(item.LandCom()->GetChildAs<Toolkit::TextField>("name")->Text(), info->Name()) << id;
        EXPECT_TRUE(item.Picture() && item.Picture()->Source()) << id;
    }
}

TEST_F(LandMapMarkersTest, ThePageHoldsEveryLandAndTheSeaCoversIt)
{
    Toolkit::Vec2 page = chart.Wnd().Page()->Size();
    for (const auto& item : chart.Wnd().LandItems()) {
        auto box = item->LandLoader()->BoxInParent();
        EXPECT_LE(box.Right(), page.x) << item->LandId();
        EXPECT_LE(box.Bottom(), page.y) << item->LandId();
    }
    // The sea is made of children that share one name, so the furthest right and bottom edges
    // among them are taken. Starting from 0, a page without sea fails the comparisons below.
    float seaRight = 0, seaBottom = 0;
    for (const auto& child : chart.Wnd().Page()->Children())
        if (child->Name() == "sea") {
            seaRight = std::max(seaRight, child->BoxInParent().Right());
            seaBottom = std::max(seaBottom, child->BoxInParent().Bottom());
        }
    EXPECT_GE(seaRight, page.x);
    EXPECT_GE(seaBottom, page.y);
}

TEST_F(LandMapMarkersTest, AtHomeEveryClosedFogHidesItsLandsAndLiftsWhenExplored)
{
    const auto& fogs = StaticData::FogMgr().AllFogList();
    ASSERT_EQ(chart.Wnd().FogItems().size(), fogs.size()) << "before a game every fog is closed";
    for (const auto& fog : chart.Wnd().FogItems()) {
        auto bank = fog->Holder()->BoxInParent();
        for (int32_t landId : fog->CurFogInfo()->UnlockList())
            EXPECT_TRUE(bank.Contains(chart.Land(landId).LandLoader()->BoxInParent().Center()))
                << "fog " << fog->FogId() << " over land " << landId;
        EXPECT_FALSE(fog->Holder()->Touchable()) << "taps go through to the lands";
    }
    const auto* first = fogs.front();
    // Taken before the broadcast: the lifted fog leaves FogItems during it, and front() would then
    // be another fog.
    auto holder = chart.Wnd().FogItems().front()->Holder();
    Common::Messenger<const Data::Land::FogInfo*>::Broadcast(Common::MessengerEventDef::LAND_FOG_UNLOCK, first);
    EXPECT_EQ(chart.Wnd().FogItems().size(), fogs.size() - 1);
    ASSERT_EQ(chart.Wnd().FreeFogItems().size(), 1u);
    EXPECT_EQ(chart.Wnd().FreeFogItems().front()->FogId(), first->Id()) << "kept for reuse";
    EXPECT_TRUE(holder->Parent()) << "it fades first";
    // The fade's length in frames at 60 a second, with two more so that rounding cannot leave it a
    // frame short.
    chart.StepFrames(static_cast<int>(UI::Land::UI_Land_Fog::LiftSeconds * 60) + 2);
    EXPECT_FALSE(holder->Parent()) << "then leaves the page";
}

TEST_F(LandMapMarkersTest, FogBanksLieOverTheLandsTheyHideAndUnderEveryKnownLandAndItsName)
{
    chart.StartGame(1);
    auto& page = *chart.Wnd().Page();
    auto check = [&](const char* when) {
        // These starting values lie outside the range of real indices, so the first bank replaces
        // both. With no fog left they would stay, and every land would count as above the mist.
        int lowestBank = page.ChildCount(), highestBank = -1;
        std::set<int32_t> hidden;
        for (const auto& fog : chart.Wnd().FogItems()) {
            lowestBank = std::min(lowestBank, page.GetChildIndex(*fog->Holder()));
            highestBank = std::max(highestBank, page.GetChildIndex(*fog->Holder()));
            hidden.insert(fog->CurFogInfo()->UnlockList().begin(), fog->CurFogInfo()->UnlockList().end());
        }
        // This ends only the lambda, not the test, so a failure here still lets the later check
        // run.
        ASSERT_GE(lowestBank, 0);
        for (const auto& [landId, info] : StaticData::LandMgr().AllLand()) {
            int at = page.GetChildIndex(*chart.Land(landId).LandLoader());
            // Lands listed by a fog still closed must lie below even the lowest bank, and all
            // others above even the highest. A land between two banks therefore fails either way.
            if (hidden.contains(landId))
                EXPECT_LT(at, lowestBank) << when << ": land " << landId << " under the mist";
            else
                EXPECT_GT(at, highestBank) << when << ": land " << landId << " above the mist";
        }
    };
    check("at the start");
    // One fog is lifted next, and at least one must remain for the second check to have a bank to
    // compare with.
    ASSERT_GT(chart.Wnd().FogItems().size(), 1u);
    const auto* first = chart.Wnd().FogItems().front()->CurFogInfo();
    Common::Messenger<const Data::Land::FogInfo*>::Broadcast(Common::MessengerEventDef::LAND_FOG_UNLOCK, first);
    check("a fog lifted");
}

TEST_F(LandMapMarkersTest, ATapThroughFogAnswersWithItsTipAndSelectsNothing)
{
    chart.StartGame(1);
    const auto* fog = StaticData::FogMgr().GetFogInfoByLandId(13);
    ASSERT_TRUE(fog);
    ASSERT_FALSE(chart.Land(13).CurLandData()) << "land 13 starts under fog";
    // The click goes to a point on the screen, so the land is brought into view and a frame is run
    // before the driver looks for it.
    chart.map->CentreOn(chart.Land(13).LandLoader()->BoxInParent().Center());
    chart.StepFrames(1);
    auto driver = chart.ui.Driver();
    auto img = chart.Land(13).LandCom()->GetChild("img");
    ASSERT_TRUE(driver.ClickObject(img)) << driver.CanClick(img).reason;
    chart.StepFrames(2);
    // The tip names the land whose exploration lifts the fog, not the land tapped. The expected
    // text is built from the tables, so new data does not break the test.
    const auto* target = StaticData::LandMgr().GetLandById(fog->TargetLandId());
    EXPECT_EQ(chart.ui.Driver().Text("FadeWindow.tips"),
              "迷雾笼罩：将" + target->Name() + "的探索度提升到" + std::to_string(fog->Explore()) + "即可揭开");
    EXPECT_FALSE(chart.Wnd().SelectedLand());
}

TEST_F(LandMapMarkersTest, TappingLandsSelectsThemAndPutsTheFormerBackInItsPlace)
{
    chart.StartGame(1);
    Engine::LogCapture log;
    auto& known = chart.Land(11);
    auto& home = chart.Land(1);
    ASSERT_TRUE(known.CurLandData());
    auto& page = *chart.Wnd().Page();
    // Noted before anything is selected, since selecting a land moves it to the top and shifts
    // those above its old place.
    const int knownAt = page.GetChildIndex(*known.LandLoader()), homeAt = page.GetChildIndex(*home.LandLoader());
    chart.map->CentreOn(known.LandLoader()->BoxInParent().Center());
    chart.StepFrames(1);
    ASSERT_TRUE(chart.ui.Driver().ClickObject(known.LandCom()->GetChild("img")));
    chart.StepFrames(1);
    EXPECT_EQ(chart.Wnd().SelectedLand(), &known);
    EXPECT_GT(known.Picture()->Outline().width, 0) << "highlighted";
    EXPECT_EQ(chart.Wnd().Page()->GetChildIndex(*known.LandLoader()), chart.Wnd().Page()->ChildCount() - 1) << "on top";
    EXPECT_EQ(chart.ui.Driver().Text("LandDetailWindow.name"), StaticData::LandMgr().GetLandById(11)->Name())
        << "its detail opens beside the map";

    chart.map->CentreOn(home.LandLoader()->BoxInParent().Center());
    chart.StepFrames(1);
    ASSERT_TRUE(chart.ui.Driver().ClickObject(home.LandCom()->GetChild("img")));
    chart.StepFrames(1);
    EXPECT_EQ(chart.Wnd().SelectedLand(), &home);
    EXPECT_EQ(known.Picture()->Outline().width, 0);
    // Back in its place among the lands, the home having left its own for the top.
    EXPECT_EQ(page.GetChildIndex(*known.LandLoader()), knownAt - (homeAt < knownAt ? 1 : 0));
    EXPECT_TRUE(chart.ui.Driver().Find("BuildingWindow")) << "a home land opens the research trees";
}

TEST_F(LandMapMarkersTest, AtGameStartTheHomeShowsItsEmblemAndOtherHomesLoseTheirMarks)
{
    chart.StartGame(2);
    auto& home = chart.Land(2);
    ASSERT_TRUE(home.NationFlag());
    EXPECT_EQ(home.NationFlag()->Icon()->Url(), "ui://package_common/t_emblem_2");
    EXPECT_TRUE(home.MarkCom()->Visible());
    // Land 1 is the home of a country not played here, so it loses its mark and gets no emblem,
    // while land 2 keeps the one and gains the other.
    EXPECT_FALSE(chart.Land(1).MarkCom()->Visible());
    EXPECT_FALSE(chart.Land(1).NationFlag());
}

} // namespace

/*
 * Plays research through a tree of three buildings on a stepped clock: the root is paid for, its
 * progress follows the simulated frames, and finishing it unlocks the dependants and hands its
 * effects to the buff store. The fixture loads the buff and building tables, grants 1000 coins and
 * starts the calendar before it sets up the building logic. These classes keep static state, so
 * teardown empties them and resets the calendar. The number of timers in use is compared with the
 * calendar's own two to show that research gives its timer back.
 */
#include "Data/Buff/BuffInfo.h"
#include "Data/Building/BuildingDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BuildingStatus;
using Logic::Building::BuildingLogic;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;
using Testing::Json;

namespace {

// Here top and left hold the ids of the buildings that must be finished first, with 0 for none. In
// these tests one month passes per simulated second, so the default four months take four seconds.
Json Building(int id, int top, int left, Json effects, int spend = 100, int months = 4)
{
    return {{"Id", id}, {"Name", "b"}, {"Type", 1}, {"TopFront", top}, {"LeftFront", left},
            {"EffectList", std::move(effects)}, {"Spend", spend}, {"Duration", months}};
}

// One tree: [A=1, B=2] over [C=3]; B follows A on the left, C follows A from above.
class BuildingLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testing::ResetCalendar();
        Json buffs = Json::array({{{"BuffId", 29}, {"Name", "x"}, {"SubType", "BuildingBoatIncrease"}, {"Param1", 0},
                                   {"Param2", 0}, {"Describe", "造船+{0}%"}},
                                  {{"BuffId", 28}, {"Name", "y"}, {"SubType", "BuildingBoatCoin"}, {"Param1", 0},
                                   {"Param2", 0}, {"Describe", "省{0}"}}});
        Data::StaticData::BuffMgr().LoadBytes(Testing::TableBytes<Data::Buff::BuffInfo>(buffs));
        // Effect 777 has no row in the buff table above. It is skipped in the description, and the
        // other two effects still take hold.
        Json effectsA = Json::array({{{"Id", 29}, {"Value", 10}}, {{"Id", 28}, {"Value", 5}}, {{"Id", 777}, {"Value", 1}}});
        Json tree = Json::array({{{"Type", 1},
                                  {"Rows", {{Building(1, 0, 0, effectsA), Building(2, 0, 1, Json::array())},
                                            {Building(3, 1, 0, Json::array())}}}}});
        Data::StaticData::BuildingMgr().LoadBytes(Testing::TableBytes<Data::Building::BuildingGroup>(tree));
        PlayerLogic::OnAddCoinEvent(1000);
        TimeLogic::OnStart();
        // The tree that the tests walk stems from the building table, so the tables are loaded
        // before this call.
        BuildingLogic::OnInit();
    }
    void TearDown() override
    {
        BuildingLogic::Instance().OnDestroy();
        Logic::Buff::BuffLogic::Instance().OnDestroy();
        PlayerLogic::Instance().OnDestroy();
        Data::StaticData::OnDestroy();
        Testing::ResetCalendar();
    }
    void Seconds(int s)
    {
        // Steps one frame at a time with an update after each, so timers run as they would in
        // play. The factor 60 has to agree with the rate given to the clock below.
        for (int i = 0; i < s * 60; ++i) {
            clock.StepFrames(1);
            TimeLogic::CurLogic().OnUpdate();
        }
    }
    Logic::Building::BuildingListData& Tree() { return *BuildingLogic::BuildingDataList().at(0); }

    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
};

} // namespace

TEST_F(BuildingLogicTest, FinishingTheRootUnlocksItsDependantsAndGrantsItsEffects)
{
    auto* a = Tree().GetRootBuildingData();
    EXPECT_EQ(a->Describe(), "造船+10%     省5     ");
    EXPECT_EQ(Tree().GetBuildingData(1)->Status(), BuildingStatus::Lock);
    ASSERT_TRUE(a->StartResearch());
    EXPECT_EQ(PlayerLogic::CurCoin(), 900u);
    // Two of the four months have passed, which reads as 50 percent; the next two seconds complete
    // the research.
    Seconds(2);
    EXPECT_EQ(a->CurResearchProgress(), 50);
    Seconds(2);
    EXPECT_EQ(a->Status(), BuildingStatus::Finish);
    EXPECT_EQ(Tree().GetBuildingData(1)->Status(), BuildingStatus::Unlock);
    EXPECT_EQ(Tree().GetBuildingData(2)->Status(), BuildingStatus::Unlock);
    EXPECT_EQ(Logic::Buff::BuffLogic::GetBuffData(29)->BuffValue(), 10);
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u); // only the calendar's own
}

TEST_F(BuildingLogicTest, OneResearchAtATimeAndStoppedProgressReadsZero)
{
    auto* a = Tree().GetRootBuildingData();
    a->StartResearch();
    Seconds(1);
    auto* b = Tree().GetBuildingData(1);
    // B is still locked because A is unfinished. Unlocking it by hand gives the test two buildings
    // that compete for the one research slot.
    b->SetStatus(BuildingStatus::Unlock);
    b->StartResearch();
    BuildingLogic::StopOtherResearch(b->BuildingId());
    EXPECT_EQ(a->Status(), BuildingStatus::Stop);
    EXPECT_EQ(a->CurResearchProgress(), 0);
    EXPECT_EQ(BuildingLogic::GetResearchBuilding(), b);
    // Resuming costs nothing, and the paused time still counts once resumed.
    Seconds(1);
    a->RecoverResearch();
    // Two starts at 100 coins each leave 800 of the 1000; the resume is free.
    EXPECT_EQ(PlayerLogic::CurCoin(), 800u);
    Seconds(1);
    // One second before the stop, one while paused and one after the resume make three of four
    // months, so 75 percent.
    EXPECT_EQ(a->CurResearchProgress(), 75);
}

TEST_F(BuildingLogicTest, WithoutCoinTheTipShowsAndNothingChanges)
{
    // With the purse emptied the start must fail before it changes the status or takes a timer:
    // one tip appears and only the calendar's two timers remain.
    PlayerLogic::OnReduceCoinEvent(PlayerLogic::CurCoin());
    auto* a = Tree().GetRootBuildingData();
    EXPECT_FALSE(a->StartResearch());
    EXPECT_EQ(a->Status(), BuildingStatus::Unlock);
    ASSERT_EQ(windows.fadeTips.size(), 1u);
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u);
}

TEST_F(BuildingLogicTest, GridCellsOutsideTheRowsAreNone)
{
    // Cells are numbered row by row across two columns. Index 2 is C, index 3 is the gap beside it
    // in the shorter second row, and index 4 lies past the end. The count covers buildings and not
    // cells, hence 3.
    EXPECT_EQ(Tree().Column(), 2);
    EXPECT_EQ(Tree().Count(), 3);
    EXPECT_NE(Tree().GetBuildingData(2), nullptr);
    EXPECT_EQ(Tree().GetBuildingData(3), nullptr);
    EXPECT_EQ(Tree().GetBuildingData(-1), nullptr);
    EXPECT_EQ(Tree().GetBuildingData(4), nullptr);
}

TEST_F(BuildingLogicTest, TeardownGivesTheResearchTimerBack)
{
    Tree().GetRootBuildingData()->StartResearch();
    EXPECT_EQ(TimeLogic::TimersInUse(), 3u);
    // Destroyed in the middle of a research. The fixture's teardown calls this again on the
    // emptied logic, so it has to bear a second call.
    BuildingLogic::Instance().OnDestroy();
    EXPECT_EQ(TimeLogic::TimersInUse(), 2u);
    EXPECT_TRUE(BuildingLogic::BuildingDataList().empty());
}

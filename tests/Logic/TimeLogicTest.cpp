/*
 * Runs the game calendar on a clock that moves only when a test steps it, and checks the dates,
 * pauses, timers and windows that follow. The clock goes at sixty frames to the second and a
 * second of running time is one month, so 60 * 12 frames make a year. Frame moves the clock and
 * then has the calendar walk its timers, which is where callbacks fire; starting a timer fires
 * nothing by itself. The calendar's state is static and shared by all the tests, so the fixture
 * resets it before and after each one.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Dialogue/DialogueDataMgr.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using Logic::Time::TimerHandle;

namespace {

class TimeLogicTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::ResetCalendar(); }
    void TearDown() override { Testing::ResetCalendar(); }

    // One frame of the game: the clock moves, then the calendar walks.
    void Frame(int64_t n = 1)
    {
        // Frames go by one at a time because a repeating timer fires once in a walk and then
        // counts from the current time. Twelve seconds taken in one step would give one month, not
        // twelve.
        for (int64_t i = 0; i < n; ++i) {
            clock.StepFrames(1);
            TimeLogic::CurLogic().OnUpdate();
        }
    }

    // Both members are built before SetUp and destroyed after TearDown, so each reset runs with
    // the test clock and the recording windows still there.
    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
};

// Outlives a single test, so a test that reads it has to clear it first.
std::vector<std::string> g_Order;

} // namespace

TEST_F(TimeLogicTest, AWholeGameRuns912MonthsThenShowsTheResultOnce)
{
    int months = 0;
    Common::Callback<> onMonth = [&months] { ++months; };
    Common::Messenger<>::AddListener(Common::MessengerEventDef::LAND_CHECK_REGIME, onMonth);
    TimeLogic::OnStart();
    // 912 months are 76 years of twelve, which takes the date from 1500 to 1576.
    Frame(60 * 912);
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1576, 1, 1));
    EXPECT_EQ(months, 912);
    // Reaching the last date does not show the result in the same frame; the next walk does.
    EXPECT_EQ(windows.resultShown, 0);
    Frame(1);
    EXPECT_EQ(windows.resultShown, 1);
    Frame(600); // the result window pauses the clock: shown once, date frozen
    EXPECT_EQ(windows.resultShown, 1);
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1576, 1, 1));

    // Confirming tears the game down while the window is open; its hiding resumes.
    windows.ConfirmResult();
    EXPECT_EQ(TimeLogic::TimersInUse(), 0u);
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
    EXPECT_EQ(TimeLogic::CurTime(), TimeLogic::s_StartDateTime);
    // The callback holds a reference to the local count, so it must be off the messenger before
    // the test returns.
    Common::Messenger<>::RemoveListener(Common::MessengerEventDef::LAND_CHECK_REGIME, onMonth);
}

TEST_F(TimeLogicTest, ASecondGameStartsFromZeroHoweverLongTheHomeScreenLasted)
{
    TimeLogic::OnStart();
    Frame(60 * 30);
    TimeLogic::CurLogic().OnDestroy();
    TimeLogic::OnResume();
    // If the running time carried on from the first game, these 500 seconds would count as 500
    // months.
    clock.StepSeconds(500); // time on the home screen
    TimeLogic::OnStart();
    EXPECT_EQ(TimeLogic::CurElapsedTime(), 0);
    Frame(60);
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1500, 2, 1));
}

TEST_F(TimeLogicTest, NestedPausesBroadcastOnceAtEachEnd)
{
    std::vector<bool> events;
    Common::Callback<bool> onPause = [&events](bool p) { events.push_back(p); };
    Common::Messenger<bool>::AddListener(Common::MessengerEventDef::GAME_PAUSE, onPause);
    TimeLogic::OnStart();
    Frame(30);
    TimeLogic::OnPause(); // a window
    TimeLogic::OnPause(); // focus lost
    Frame(600);
    TimeLogic::OnResume();
    Frame(600);
    // Running time is in nanoseconds: 30 frames of 60 are half a second. The 1200 frames since add
    // nothing, because the first resume only takes the depth from two to one.
    EXPECT_EQ(TimeLogic::CurElapsedTime(), 500'000'000);
    TimeLogic::OnResume();
    Frame(30);
    EXPECT_EQ(TimeLogic::CurElapsedTime(), 1'000'000'000);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    // A resume without a pause (focus gained first) leaves the depth at zero and
    // the running time intact.
    TimeLogic::OnResume();
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);
    EXPECT_EQ(TimeLogic::CurElapsedTime(), 1'000'000'000);
    TimeLogic::OnPause();
    EXPECT_TRUE(TimeLogic::Clock()->IsPause());
    TimeLogic::OnResume();
    // Two events from the nested pair and two from the last pause and resume. The resume at depth
    // zero broadcasts nothing.
    EXPECT_EQ(events.size(), 4u);
    Common::Messenger<bool>::RemoveListener(Common::MessengerEventDef::GAME_PAUSE, onPause);
}

TEST_F(TimeLogicTest, YearAndMonthStartedTogetherFireOnTheSameFrameYearFirst)
{
    g_Order.clear();
    TimeLogic::OnStart();
    TimerHandle year = TimeLogic::GetCustomTimer();
    TimerHandle month = TimeLogic::GetCustomTimer();
    // A count of -1 repeats for ever. The delays are in seconds, so these are twelve months and
    // one month.
    year.Start([] { g_Order.push_back("year"); }, 12, -1);
    month.Start([] { g_Order.push_back("month"); }, 1, -1);
    // One frame short of the year: the month timer has fired at seconds 1 to 11 and the year timer
    // not yet.
    Frame(60 * 12 - 1);
    EXPECT_EQ(g_Order.size(), 11u);
    Frame(1);
    ASSERT_EQ(g_Order.size(), 13u);
    // Year leads because it was handed out first; the walk goes in hand-out order, whatever the
    // delays.
    EXPECT_EQ(g_Order[11], "year");
    EXPECT_EQ(g_Order[12], "month");
}

TEST_F(TimeLogicTest, OneShotTimerRestartedFromItsOwnCallback)
{
    TimeLogic::OnStart();
    int fired = 0;
    TimerHandle t = TimeLogic::GetCustomTimer();
    // Declared before it is assigned so that the lambda can refer to itself and hand itself to
    // Start again.
    Common::Callback<> again;
    again = [&] {
        ++fired;
        if (fired < 3)
            t.Start(again, 2);
    };
    t.Start(again, 2);
    Frame(60 * 2);
    EXPECT_EQ(fired, 1);
    // The firing must use up the count before it runs the callback. Done the other way round, the
    // end of a one-shot would switch off the restart made inside it.
    EXPECT_TRUE(t.IsStart());
    Frame(60 * 10);
    // Firings come at seconds 2, 4 and 6. The third starts nothing, so the rest of the twelve
    // seconds stays quiet.
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(t.IsStart());
}

TEST_F(TimeLogicTest, ProgressAndZeroDelays)
{
    TimeLogic::OnStart();
    TimerHandle t = TimeLogic::GetCustomTimer();
    t.Start([] {}, 4);
    Frame(60);
    EXPECT_EQ(t.Process(), 25);

    int fired = 0;
    TimerHandle zero = TimeLogic::GetCustomTimer();
    zero.Start([&fired] { ++fired; }, 0);
    // A delay of zero still waits for a walk; Start never calls back on the spot.
    EXPECT_EQ(fired, 0);
    Frame(1);
    EXPECT_EQ(fired, 1);
    TimerHandle negative = TimeLogic::GetCustomTimer();
    negative.Start([&fired] { ++fired; }, -3, 2);
    Frame(1);
    // With a count of 2 it fires on two frames running, and each firing puts the progress back to
    // 0. Together with the timer above that makes three.
    EXPECT_EQ(negative.Process(), 0);
    Frame(1);
    EXPECT_EQ(fired, 3);
}

TEST_F(TimeLogicTest, TimersHandedOutDuringTheWalkAreVisitedInIt)
{
    TimeLogic::OnStart();
    int inner = 0;
    TimerHandle outer = TimeLogic::GetCustomTimer();
    TimerHandle spawned;
    outer.Start([&] {
        spawned = TimeLogic::GetCustomTimer();
        spawned.Start([&inner] { ++inner; }, 0);
    }, 1);
    Frame(60);
    // The new timer joins the end of the list, ahead of the walk, and with no delay it is due as
    // soon as the walk gets there.
    EXPECT_EQ(inner, 1);
}

TEST_F(TimeLogicTest, RespwanTwiceLogsAndStaleHandlesDoNothing)
{
    Engine::LogCapture log;
    TimerHandle a = TimeLogic::GetCustomTimer();
    TimerHandle copy = a;
    TimeLogic::Respwan(a);
    size_t freeAfterFirst = TimeLogic::TimersFree();
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "TimeLogic Respwan CustomTimer is unkown"));
    TimeLogic::Respwan(copy);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "TimeLogic Respwan CustomTimer is unkown"), 1u);
    // A second return must not add the timer to the pool again, or two holders could later be
    // given the same one.
    EXPECT_EQ(TimeLogic::TimersFree(), freeAfterFirst);

    // The pooled timer goes to a new holder; the old handle cannot drive it.
    TimerHandle reused = TimeLogic::GetCustomTimer();
    reused.Start([] {}, 5);
    copy.Stop();
    EXPECT_TRUE(reused.IsStart());
    EXPECT_FALSE(copy.IsValid());
    TimeLogic::Respwan(reused);
}

TEST_F(TimeLogicTest, TeardownReturnsEveryTimerInOrder)
{
    // Handed out before and after the calendar's own two timers.
    std::vector<TimerHandle> held{TimeLogic::GetCustomTimer(), TimeLogic::GetCustomTimer()};
    TimeLogic::OnStart();
    held.push_back(TimeLogic::GetCustomTimer());
    for (auto& h : held)
        h.Start([] {}, 1, -1);
    // A copy taken before the teardown, which empties the list it is compared with.
    auto inUse = TimeLogic::TimerList(); // h0 h1 year month h2
    ASSERT_EQ(inUse.size(), 5u);

    TimeLogic::CurLogic().OnDestroy();
    EXPECT_EQ(TimeLogic::TimersInUse(), 0u);
    for (auto& h : held)
        EXPECT_FALSE(h.IsValid());
    // Year and month first, then the rest in list order, as one by one would give.
    const auto& queue = TimeLogic::FreeQueue();
    // The pool may already hold other timers, so only the last five places are compared.
    std::vector<Logic::Time::CustomTimer*> tail(queue.end() - 5, queue.end());
    EXPECT_EQ(tail, (std::vector<Logic::Time::CustomTimer*>{inUse[2], inUse[3], inUse[0], inUse[1], inUse[4]}));
}

TEST_F(TimeLogicTest, EachYearShowsTheTipForTheYearAndSettlementCount)
{
    using Testing::Json;
    auto tip = [](int id, Json param, const char* text) {
        return Json{{"DialogueId", id}, {"Param", std::move(param)}, {"Type", "Tips"}, {"Dialogue", text}};
    };
    // In year 1 with no settlements, row 1 is for year 2, row 2 asks for a settlement and row 4
    // has too few parameters, which leaves row 3. Its placeholders take the calendar year, 1501,
    // and the count, 0.
    Json rows = Json::array({tip(1, Json::array({2, 0, 5}), "second"), tip(2, Json::array({1, 1, 5}), "needs one"),
                             tip(3, Json::array({1, 0, 5}), "{#0}年 {#1}处"), tip(4, Json::array({1}), "short")});
    Data::StaticData::DialogueMgr().LoadBytes(Testing::TableBytes<Data::Dialogue::DialogueInfo>(rows));
    TimeLogic::OnStart();
    Frame(60 * 12);
    ASSERT_EQ(windows.dialogues.size(), 1u);
    EXPECT_EQ(windows.dialogues[0], "1501年 0处");
    Frame(60);
    EXPECT_EQ(TimeLogic::CurTime(), Common::DateTime::FromDate(1501, 1, 1)) << "the tip holds the calendar";
    ASSERT_TRUE(windows.CloseDialogue());
    Frame(60 * 24); // year 2 has a tip, year 3 none
    EXPECT_EQ(windows.dialogues.size(), 2u);
    // The table was loaded into static data, which would otherwise carry the rows into later
    // tests.
    Data::StaticData::OnDestroy();
}

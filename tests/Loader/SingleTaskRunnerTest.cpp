/*
 * Runs coroutines on pooled runners and compares a trace of which step ran in which frame. Loading
 * takes a runner, runs the routine's first step at once and gives the runner back when the routine
 * ends, whereas a runner from Spwan stays in use until Respwan. The fixture's Step advances the
 * frame number and then the runners, so the trace entries are exact. The pool and the trace are
 * shared by the process, which is why the fixture resets them around each test.
 */
#include "Engine/Log.h"
#include "Loader/SingleTaskRunner.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Kestrola::Vexo;
using Common::SingleTaskRunner;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Global because the coroutines write to it from inside the runners; SetUp clears it.
std::vector<std::string> g_Trace;
int g_Frame = 0;

// Records "name<step>@<frame>" for each of its steps, then "name.end@<frame>".
Engine::Task Steps(std::string name, int yields)
{
    for (int i = 0; i < yields; ++i) {
        g_Trace.push_back(name + std::to_string(i) + "@" + std::to_string(g_Frame));
        co_yield {};
    }
    g_Trace.push_back(name + ".end@" + std::to_string(g_Frame));
}

Engine::Task Throws()
{
    // Yields first so that the exception comes out of a later frame's step and not out of the call
    // that starts the routine.
    co_yield {};
    throw std::runtime_error("routine broke");
}

bool Contains(const std::vector<SingleTaskRunner*>& list, const SingleTaskRunner* runner)
{
    return std::find(list.begin(), list.end(), runner) != list.end();
}

// The pool is process-wide: the idle runners left by other tests are taken out for the
// test and given back after it, so each test sees the pool empty of idle runners.
class SingleTaskRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Trace.clear();
        g_Frame = 0;
        // Spwan takes a runner off the idle list, so the loop ends once the list is empty.
        while (!SingleTaskRunner::UnUsingList().empty())
            m_SetAside.push_back(&SingleTaskRunner::Spwan());
    }
    void TearDown() override
    {
        for (auto* runner : m_SetAside)
            runner->Respwan();
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // Counted before the runners step, so the first stepped frame is 1 and frame 0 marks
            // what ran at the start itself.
            ++g_Frame;
            m_Frames.Step();
        }
    }

    Testing::RunnerFrames m_Frames;
    std::vector<SingleTaskRunner*> m_SetAside;
};

} // namespace

TEST_F(SingleTaskRunnerTest, LoadingTwiceHandsOutTwoRunnersAndReusesTheFirstToBecomeIdle)
{
    SingleTaskRunner& first = SingleTaskRunner::Loading(Steps("long", 3));
    SingleTaskRunner& second = SingleTaskRunner::Loading(Steps("short", 1));
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.IsLoading());
    EXPECT_TRUE(second.IsLoading());
    EXPECT_TRUE(Contains(SingleTaskRunner::UsingList(), &first));
    EXPECT_TRUE(Contains(SingleTaskRunner::UsingList(), &second));

    Step(3);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"long0@0", "short0@0", "long1@1", "short.end@1", "long2@2",
                                                 "long.end@3"}));
    for (auto* runner : {&first, &second}) {
        EXPECT_FALSE(runner->IsLoading());
        EXPECT_FALSE(runner->IsActive());
        EXPECT_FALSE(Contains(SingleTaskRunner::UsingList(), runner));
    }
    // The idle list is in order of finishing: "short" ended in frame 1 and "long" in frame 3.
    // Spwan takes from the front, hence the second runner next.
    EXPECT_EQ(SingleTaskRunner::UnUsingList(), (std::vector<SingleTaskRunner*>{&second, &first}));

    SingleTaskRunner& next = SingleTaskRunner::Spwan();
    EXPECT_EQ(&next, &second);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(SingleTaskRunner::UnUsingList(), std::vector<SingleTaskRunner*>{&first});
    next.Respwan();
}

TEST_F(SingleTaskRunnerTest, RespwanStopsTheRoutineAndIsOnlyDoneOnce)
{
    SingleTaskRunner& runner = SingleTaskRunner::Loading(Steps("r", 5));
    Step();
    runner.Respwan();
    // A second entry in the idle list would let two later Spwan calls hand out the same runner.
    runner.Respwan();
    EXPECT_EQ(SingleTaskRunner::UnUsingList(), std::vector<SingleTaskRunner*>{&runner});
    EXPECT_EQ(runner.TaskCount(), 0u);
    Step(3);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"r0@0", "r1@1"}));
}

TEST_F(SingleTaskRunnerTest, AThrowingRoutineStillGivesItsRunnerBack)
{
    LogCapture log;
    SingleTaskRunner& runner = SingleTaskRunner::Loading(Throws());
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Task step failed: routine broke"));
    EXPECT_FALSE(runner.IsLoading());
    EXPECT_EQ(SingleTaskRunner::UnUsingList(), std::vector<SingleTaskRunner*>{&runner});
}

TEST_F(SingleTaskRunnerTest, AnIdleRunnerRefusesTasks)
{
    SingleTaskRunner& runner = SingleTaskRunner::Spwan();
    runner.Respwan();
    LogCapture log;
    runner.Start(Steps("late", 1));
    // Start normally runs the first step at once, so an empty trace shows that the task was
    // dropped before it ran.
    EXPECT_TRUE(g_Trace.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SingleTaskRunner Start, the runner is idle; task dropped"));
}

namespace {
SingleTaskRunner* g_Other = nullptr;

// Starts a task on another runner from inside a step.
Engine::Task StartsAnother()
{
    g_Other->Start(Steps("inner", 2));
    co_return;
}

// Gives its own runner back and takes a fresh task on it, within one step.
Engine::Task RestartsItsRunner(SingleTaskRunner* own)
{
    co_yield {};
    // Stopping leaves the runner in use, unlike Respwan, so the Start below is accepted. The
    // routine that made the call still runs on to the end of its current step, which the "after
    // stop" entry proves.
    own->StopAllTasks();
    own->Start(Steps("fresh", 1));
    g_Trace.push_back("after stop@" + std::to_string(g_Frame));
}
} // namespace

TEST_F(SingleTaskRunnerTest, ATaskStartedDuringTheFrameWaitsForTheNextOne)
{
    SingleTaskRunner& starter = SingleTaskRunner::Spwan();
    g_Other = &SingleTaskRunner::Spwan(); // made after the starter, so stepped after it
    // The lambda captures nothing, so its coroutine can outlive the temporary closure it was
    // called on.
    starter.Start([]() -> Engine::Task {
        co_yield {};
        co_await StartsAnother();
    }());
    Step(3);
    // The inner task gets its first step inside Start, in frame 1. Its runner is stepped later in
    // that same frame, but must not step the new task again until frame 2.
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"inner0@1", "inner1@2", "inner.end@3"}));
    starter.Respwan();
    g_Other->Respwan();
}

TEST_F(SingleTaskRunnerTest, StoppingItselfInsideAStepKeepsTasksStartedAfterTheStop)
{
    SingleTaskRunner& runner = SingleTaskRunner::Spwan();
    runner.Start(RestartsItsRunner(&runner));
    Step(2);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"fresh0@1", "after stop@1", "fresh.end@2"}));
    EXPECT_EQ(runner.TaskCount(), 0u);
    runner.Respwan();
}

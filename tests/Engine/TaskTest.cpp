/*
 * Drives coroutine tasks through a TaskRunner and checks when their steps run. Start runs a task's
 * first step at once and an Update runs the next; a trace of names with frame numbers records the
 * timing. Finished and failed tasks no longer count in the runner.
 */
#include "Engine/Log.h"
#include "Engine/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Kestrola::Vexo::Engine;

namespace {
// Both globals outlive a test, so the test that compares the trace resets them first.
std::vector<std::string> g_Trace;
int g_Frame = 0;

Task Inner(std::string name, int steps)
{
    for (int i = 0; i < steps; ++i) {
        g_Trace.push_back(name + std::to_string(i) + "@" + std::to_string(g_Frame));
        co_yield {};
    }
}

Task Outer()
{
    g_Trace.push_back("start@" + std::to_string(g_Frame));
    co_await Inner("a", 1);
    co_await Inner("b", 2);
    g_Trace.push_back("end@" + std::to_string(g_Frame));
}

Task Throws()
{
    co_yield {};
    throw std::runtime_error("boom");
}
} // namespace

TEST(Task, InnerTasksRunOneStepPerFrameAndTheFirstStepRunsAtStart)
{
    g_Trace.clear();
    g_Frame = 0;
    TaskRunner runner;
    runner.Start(Outer());
    EXPECT_EQ(runner.Count(), 1u);
    // The limit of 10 frames makes a task that never ends fail the test instead of hanging it.
    while (runner.Count() > 0 && g_Frame < 10) {
        ++g_Frame;
        runner.Update();
    }
    // A one-step inner task still costs a frame before the next one begins.
    std::vector<std::string> want{"start@0", "a0@0", "b0@1", "b1@2", "end@3"};
    EXPECT_EQ(g_Trace, want);
    EXPECT_EQ(g_Frame, 3);
}

TEST(Task, AThrowingStepIsLoggedAndDropped)
{
    LogCapture capture;
    TaskRunner runner;
    // Start only takes this task to its co_yield; the exception comes in the Update below, where
    // the other task still has steps left and stays counted.
    runner.Start(Throws());
    runner.Start(Inner("x", 3));
    runner.Update();
    EXPECT_EQ(runner.Count(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Task step failed: boom"));
}

TEST(Task, EmptyTaskFinishesInItsFirstStep)
{
    TaskRunner runner;
    runner.Start([]() -> Task { co_return; }());
    EXPECT_EQ(runner.Count(), 0u);
}

/*
 * Checks that Instance follows the lifetime of the runner object and that an Update takes a task
 * one step further.
 */
#include "Loader/MainTaskRunner.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::MainTaskRunner;
namespace Engine = Kestrola::Vexo::Engine;

namespace {
int g_Steps = 0;

Engine::Task Counts(int yields)
{
    for (int i = 0; i < yields; ++i) {
        ++g_Steps;
        co_yield {};
    }
}
} // namespace

TEST(MainTaskRunner, IsTheLivingInstanceAndStepsItsTasksOncePerUpdate)
{
    g_Steps = 0;
    EXPECT_EQ(MainTaskRunner::Instance(), nullptr);
    {
        MainTaskRunner runner;
        EXPECT_EQ(MainTaskRunner::Instance(), &runner);
        // Start already runs to the first yield. Two Updates bring the count to 3, and the third
        // lets the loop end and the task leave.
        runner.Start(Counts(3));
        EXPECT_EQ(g_Steps, 1);
        runner.Update();
        EXPECT_EQ(g_Steps, 2);
        runner.Update();
        runner.Update();
        EXPECT_EQ(g_Steps, 3);
        EXPECT_EQ(runner.TaskCount(), 0u);
    }
    EXPECT_EQ(MainTaskRunner::Instance(), nullptr);
}

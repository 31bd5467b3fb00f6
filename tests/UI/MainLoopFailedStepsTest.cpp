#include "Engine/Log.h"
#include "MainLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Kestrola::Vexo;

// A frame step that throws is logged and counted, and the frames go on: what the monkey
// run's exit status is made of.
TEST(MainLoopFailedStepsTest, AThrowingStepIsCountedAndTheNextFrameRuns)
{
    int calls = 0;
    MainLoop::Setup setup;
    setup.loadWorld = false;
    setup.input = [&calls] {
        if (++calls % 2 == 1)
            throw std::runtime_error("bad input");
    };
    Engine::LogCapture log;
    MainLoop loop(std::move(setup));
    EXPECT_EQ(loop.FailedSteps(), 0);
    for (int i = 0; i < 4; ++i)
        loop.RunFrame();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(loop.FailedSteps(), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Frame step input failed: bad input"), 2u);
}

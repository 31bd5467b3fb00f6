#include "Logic/StepEachFrame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

Engine::Task Inner(int yields)
{
    for (int i = 0; i < yields; ++i)
        co_yield {};
}

// Marks the frame in which it goes on after the inner task.
Engine::Task Outer(int yields, bool eachFrame, int& frame, int& wentOnAt)
{
    if (eachFrame)
        co_await Logic::StepEachFrame(Inner(yields));
    else
        co_await Inner(yields);
    wentOnAt = frame;
}

struct Case {
    int yields;
    bool eachFrame;
    int wentOnAt;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.yields << " yields, " << (c.eachFrame ? "a frame after each step" : "awaited plainly");
}

class StepEachFrameTest : public ::testing::TestWithParam<Case> {};

} // namespace

// The inner task's first step runs in frame 0; waiting after every step, its last one
// included, costs one frame more than awaiting it plainly.
TEST_P(StepEachFrameTest, TheCallerGoesOnAFrameAfterTheInnerTasksLastStep)
{
    int frame = 0, wentOnAt = -1;
    Engine::Task task = Outer(GetParam().yields, GetParam().eachFrame, frame, wentOnAt);
    while (task.Step())
        ++frame;
    EXPECT_EQ(wentOnAt, GetParam().wentOnAt);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepEachFrameTest,
                         ::testing::Values(Case{0, true, 1}, Case{0, false, 0}, Case{1, true, 2}, Case{1, false, 1},
                                           Case{3, true, 4}, Case{3, false, 3}));

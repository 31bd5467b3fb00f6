/*
 * Checks that timers fire by due time, can be cancelled once, and never fire in the frame that set
 * them, by stepping the stage frame by frame.
 */
#include "Support/StageScope.h"
#include "Toolkit/Timers.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

TEST(TimersTest, FireOnceInTheOrderTheyFallDue)
{
    Testing::StageScope scope;
    std::vector<int> fired;
    Timers::CallLater(0.5f, [&] { fired.push_back(2); });
    Timers::CallLater(0.25f, [&] { fired.push_back(1); });
    TimerId cancelled = Timers::CallLater(0.3f, [&] { fired.push_back(99); });
    EXPECT_TRUE(Timers::Cancel(cancelled));
    EXPECT_FALSE(Timers::Cancel(cancelled));
    // At 60 frames a second, 14 frames are 0.233 s, just short of 0.25 s; the fifteenth reaches
    // it.
    scope.StepFrames(14);
    EXPECT_TRUE(fired.empty());
    scope.StepFrames(1);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    scope.StepSeconds(2);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST(TimersTest, ATimerSetInACallbackWaitsForTheNextFrame)
{
    Testing::StageScope scope;
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        Timers::CallLater(0, again);
    };
    Timers::CallLater(0, again);
    scope.StepFrames(3);
    // One call a frame: a timer of zero delay that ran in the same frame would set itself again
    // without end.
    EXPECT_EQ(calls, 3);
}

} // namespace

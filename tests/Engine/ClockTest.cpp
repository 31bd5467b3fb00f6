/*
 * Checks that the manual clock works out its time from the frame count, without rounding errors
 * adding up, and that a stopwatch counts only the time between Start and Stop.
 */
#include "Engine/Clock.h"
#include "Support/ClockScope.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;

TEST(ManualClock, FrameTimeIsComputedFromTheCounter)
{
    Engine::ManualClock clock(60);
    clock.StepFrames(59);
    // 59 * 1e9 / 60 is 983,333,333.3, cut to whole nanoseconds. Adding up a rounded 16,666,666 per
    // frame would give 999,999,960 at frame 60 instead of a full second.
    EXPECT_EQ(clock.NowNs(), 983'333'333);
    clock.StepFrames(1);
    EXPECT_EQ(clock.NowNs(), 1'000'000'000);
    clock.SetFrame(60 * 912);
    EXPECT_EQ(clock.NowNs(), 912'000'000'000);
}

TEST(ManualClock, FramesEitherSideOfWhereTheProductLeaves64BitsGiveTheExactQuotient)
{
    // 9,223,372,036 frames times 1e9 still fits in 64 bits; one more frame does not.
    Engine::ManualClock clock(7);
    const int64_t narrow = 9'223'372'036;
    clock.SetFrame(narrow);
    // The expected value is worked out in 128 bits, where the product cannot overflow.
    EXPECT_EQ(clock.NowNs(), static_cast<int64_t>(static_cast<__int128>(narrow) * 1'000'000'000 / 7));
    clock.SetFrame(narrow + 1);
    EXPECT_EQ(clock.NowNs(), static_cast<int64_t>(static_cast<__int128>(narrow + 1) * 1'000'000'000 / 7));
    clock.SetFrame(-narrow - 1);
    EXPECT_EQ(clock.NowNs(), static_cast<int64_t>(static_cast<__int128>(-narrow - 1) * 1'000'000'000 / 7));
    clock.SetFrame(7 * 1000);
    EXPECT_EQ(clock.NowNs(), 1000'000'000'000);
}

TEST(Stopwatch, CountsOnlyWhileRunning)
{
    Testing::ClockScope scope(10);
    Engine::Stopwatch w;
    w.Start();
    scope.StepFrames(10);
    w.Stop();
    scope.StepFrames(10);
    EXPECT_EQ(w.ElapsedNs(), 1'000'000'000);
    w.Start();
    scope.StepFrames(5);
    // Read while running: the first 1 s plus 5 frames of 0.1 s. The 10 frames between Stop and
    // Start are left out.
    EXPECT_EQ(w.ElapsedNs(), 1'500'000'000);
    w.Restart();
    EXPECT_EQ(w.ElapsedNs(), 0);
}

#include "Engine/FixedStep.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Engine::FixedStep;

namespace {
constexpr int64_t kSecond = 1'000'000'000;
} // namespace

TEST(FixedStep, EachStepFallsDueOnItsOwnTimeFromTheCount)
{
    FixedStep step(60);
    const int64_t start = 5 * kSecond;
    EXPECT_EQ(step.Due(start), 1) << "the first step is due at once";
    EXPECT_EQ(step.Due(start + 1), 0);
    EXPECT_EQ(step.NextDueNs(), start + 16'666'667);
    EXPECT_EQ(step.Due(start + 16'666'666), 0);
    EXPECT_EQ(step.Due(start + 16'666'667), 1);
    // Sixty steps make exactly one second: step 60 is due at start + 1 s, not a nanosecond late.
    int ran = 2;
    for (int64_t t = start + 16'666'668; t < start + kSecond; t += 1'000'000)
        ran += step.Due(t);
    EXPECT_EQ(ran, 60);
    EXPECT_EQ(step.Due(start + kSecond), 1);
    EXPECT_EQ(step.Dropped(), 0);
}

TEST(FixedStep, AStallCatchesUpAFewStepsAndLetsTheRestGo)
{
    struct Case {
        int64_t stallNs;
        int run;
        int64_t dropped;
    };
    // After the first step at 0: steps due by the stall's end, at most four of them run.
    for (const Case& c : {Case{16'666'667, 1, 0}, Case{50'000'000, 3, 0}, Case{66'666'667, 4, 0},
                          Case{100'000'000, 4, 2}, Case{kSecond, 4, 56}}) {
        FixedStep step(60, 4);
        ASSERT_EQ(step.Due(0), 1);
        EXPECT_EQ(step.Due(c.stallNs), c.run) << c.stallNs;
        EXPECT_EQ(step.Dropped(), c.dropped) << c.stallNs;
        // The time let go is not made up later: the next step is the one after the stall.
        EXPECT_EQ(step.Due(c.stallNs), 0) << c.stallNs;
        EXPECT_GT(step.NextDueNs(), c.stallNs);
        EXPECT_LE(step.NextDueNs(), c.stallNs + 16'666'667);
    }
}

TEST(FixedStep, ACallBeforeTheNextStepRunsNothing)
{
    FixedStep step(60);
    ASSERT_EQ(step.Due(0), 1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(step.Due(10'000'000), 0);
    EXPECT_EQ(step.NextDueNs(), 16'666'667);
}

#include "Engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Kestrola::Vexo::Engine::Random;

// The sequence and the bounded draw are promised to stay the same across builds and
// standard libraries: a replayed seed must give the same game. These are the values.
TEST(RandomPinnedTest, TheFirstOutputsOfTwoSeeds)
{
    const std::pair<uint64_t, std::vector<uint32_t>> cases[] = {
        {1, {4033076299u, 2971934609u, 4165137090u, 2791009685u, 1308708225u}},
        {20250101, {535636536u, 3432117533u, 2545601844u, 1613284440u, 870249166u}},
    };
    for (const auto& [seed, expected] : cases) {
        Random r(seed);
        std::vector<uint32_t> got;
        for (size_t i = 0; i < expected.size(); ++i)
            got.push_back(r.NextU32());
        EXPECT_EQ(got, expected) << "seed " << seed;
    }
}

// One generator (seed 7) drawing four values from each range in turn, the type's limits
// included: nothing overflows and both ends can come up.
TEST(RandomPinnedTest, TheInclusiveDrawOverAFewRanges)
{
    struct Case {
        int min, max;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 9, {3, 9, 4, 2}},
        {-5, 5, {-3, 0, -2, 3}},
        {1, 100, {18, 87, 13, 92}},
        {0, INT_MAX, {261910289, 213854229, 1012335764, 1176278493}},
        {INT_MIN, INT_MAX, {86392540, -417640943, -1551166160, 497153994}},
        {INT_MAX, INT_MAX, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    Random r(7);
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int i = 0; i < 4; ++i)
            got.push_back(r.RangeInclusive(c.min, c.max));
        EXPECT_EQ(got, c.expected) << c.min << ".." << c.max;
    }
}

TEST(RandomPinnedTest, TheInclusiveDrawEqualsTheHalfOpenOneBelowTheLimit)
{
    Random a(11), b(11);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(a.RangeInclusive(-3, 40 + i), b.Range(-3, 41 + i));
    EXPECT_EQ(a.RangeInclusive(5, 4), 5) << "a reversed range gives its minimum";
    bool top = false;
    for (int i = 0; i < 64 && !top; ++i)
        top = a.RangeInclusive(INT_MAX - 1, INT_MAX) == INT_MAX;
    EXPECT_TRUE(top) << "the upper limit itself is drawn";
}

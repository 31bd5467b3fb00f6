/*
 * Checks the ids of GameFunc::NextId by splitting them into time, worker and sequence and by
 * driving the clock by hand. The generator remembers its last timestamp between tests, so each
 * fixture starts its clock later than the one before.
 */
#include "Common/GameFunc.h"
#include "Common/GameValue.h"

#include <gtest/gtest.h>

#include <set>

using Kestrola::Vexo::Common::GameFunc;
using Kestrola::Vexo::Common::GameValue;

namespace {

// Drives the ids' wall clock by hand; far in the future so no earlier id is newer.
class NextIdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        GameFunc::SetTimeSource([this] { return m_NowMs; });
    }
    void TearDown() override { GameFunc::SetTimeSource({}); }

    int64_t Timestamp(int64_t nowMs) const { return nowMs - GameValue::UNIX_START_TIME_MS() - GameFunc::s_Twepoch; }

    // Each fixture starts 1,000,000,000 ms, over eleven days, after the previous one. The tests
    // move the clock by minutes at most, so the next one finds a fresh millisecond and a sequence
    // of 0.
    int64_t m_NowMs = 3'000'000'000'000 + ++s_Run * 1'000'000'000; // in 2065, within the ids' 41 bits
    static inline int64_t s_Run = 0;
};

int64_t TimeOf(int64_t id) { return id >> 22; }
int64_t WorkerOf(int64_t id) { return (id >> 12) & 1023; }
int64_t SequenceOf(int64_t id) { return id & 4095; }

} // namespace

TEST_F(NextIdTest, TimeWorkerAndSequence)
{
    int64_t first = GameFunc::NextId(5);
    EXPECT_EQ(TimeOf(first), Timestamp(m_NowMs));
    EXPECT_EQ(WorkerOf(first), 5);
    EXPECT_EQ(SequenceOf(first), 0);
    // 1030 modulo 1023 is 7. The sequence goes on to 1 although the worker differs, so workers
    // share one sequence.
    int64_t second = GameFunc::NextId(1023 + 7); // worker ids are taken modulo 1023
    EXPECT_EQ(TimeOf(second), Timestamp(m_NowMs));
    EXPECT_EQ(WorkerOf(second), 7);
    EXPECT_EQ(SequenceOf(second), 1);
    m_NowMs += 1;
    int64_t third = GameFunc::NextId(5);
    EXPECT_EQ(TimeOf(third), Timestamp(m_NowMs));
    EXPECT_EQ(SequenceOf(third), 0);
}

TEST_F(NextIdTest, AUsedUpMillisecondBorrowsTheNextInsteadOfWaiting)
{
    std::set<int64_t> ids;
    for (int i = 0; i < 4096 * 3; ++i)
        ids.insert(GameFunc::NextId(1));
    EXPECT_EQ(ids.size(), 4096u * 3);
    // 12,288 ids fill three milliseconds of 4096 each: the current one, +1 and +2. The set is
    // sorted, so rbegin() is the newest id.
    EXPECT_EQ(TimeOf(*ids.rbegin()), Timestamp(m_NowMs) + 2);
}

TEST_F(NextIdTest, StaysUniqueAndIncreasingWhenTheClockStepsBack)
{
    std::vector<int64_t> ids;
    for (int i = 0; i < 10; ++i)
        ids.push_back(GameFunc::NextId(3));
    int64_t last = TimeOf(ids.back());
    m_NowMs -= 60'000; // the wall clock is set back a minute
    for (int i = 0; i < 10; ++i)
        ids.push_back(GameFunc::NextId(3));
    EXPECT_EQ(TimeOf(ids.back()), last); // goes on from the last timestamp
    m_NowMs += 120'000;
    ids.push_back(GameFunc::NextId(3));
    EXPECT_EQ(TimeOf(ids.back()), Timestamp(m_NowMs));
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1], ids[i]) << i;
}

TEST(NextIdRealClock, IdsFollowTheSystemClock)
{
    int64_t a = GameFunc::NextId(0);
    int64_t b = GameFunc::NextId(0);
    EXPECT_LT(a, b);
}

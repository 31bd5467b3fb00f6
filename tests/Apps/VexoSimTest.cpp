#include "SimRun.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kestrola::Vexo::Testing::RunSim;
using Kestrola::Vexo::Testing::SimRun;

// Ten frames a second and a turn every half second keep the runs short.
const std::string kFast = "--fps 10 --act-every 5";

} // namespace

// Same data, seed and script: the same games, bit for bit, in two fresh processes.
TEST(VexoSimTest, SameSeedGivesTheSameHashesInFreshProcesses)
{
    const SimRun first = RunSim("--seed 7 --games 2 " + kFast);
    const SimRun second = RunSim("--seed 7 --games 2 " + kFast);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(first.hashes.size(), 2u) << first.output;
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.hashes, first.hashes);
    EXPECT_NE(first.hashes[0], first.hashes[1]) << "two seeds, one game";
}

// A game played second in a process equals the same game played first in a fresh one.
TEST(VexoSimTest, ASecondGameEqualsTheSameGamePlayedFirst)
{
    const SimRun series = RunSim("--seed 20 --games 2 --country 2 --mode 3 " + kFast);
    const SimRun alone = RunSim("--seed 21 --games 1 --country 2 --mode 3 " + kFast);
    ASSERT_EQ(series.hashes.size(), 2u) << series.output;
    ASSERT_EQ(alone.hashes.size(), 1u) << alone.output;
    EXPECT_EQ(alone.hashes[0], series.hashes[1]);
}

// A yearly trace follows every game of a series, not only the first: the second game is
// not taken for ended by the first one's summary.
TEST(VexoSimTest, TracesEveryGameOfASeries)
{
    const SimRun run = RunSim("--seed 5 --games 2 --trace-years " + kFast);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.hashes.size(), 2u) << run.output;
    const auto second = run.output.find("game 1 ");
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("year 1575 ", second), std::string::npos) << run.output;
}

// Each game's line names its setup and ends with the calendar past its last month.
TEST(VexoSimTest, PrintsOneLineAndOneHashPerGame)
{
    const SimRun run = RunSim("--seed 3 --games 1 --country 4 --mode 2 " + kFast);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("game 1 country=4 mode=2 seed=3 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" date=1576-01 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" timers_after=0"), std::string::npos) << run.output;
    ASSERT_EQ(run.hashes.size(), 1u);
    EXPECT_EQ(run.hashes[0].find_first_not_of("0123456789abcdef"), std::string::npos) << run.hashes[0];
}

TEST(VexoSimTest, RefusesAnUnknownCountryModeOrWorld)
{
    EXPECT_EQ(RunSim("--country 999 " + kFast).exitCode, 2);
    EXPECT_EQ(RunSim("--mode 999 " + kFast).exitCode, 2);
    EXPECT_EQ(RunSim(kFast, "no-such-folder/").exitCode, 2);
}

// The stress options are bounded (and say so in --help): a value past a bound is refused
// before anything is built.
TEST(VexoSimTest, StressOptionsPastTheirBoundsAreRefused)
{
    for (const char* args : {"--stress-boats 100000", "--stress-growth 2147483647", "--stress-lands 10001",
                             "--stress-regimes 501", "--stress-funds-growth 101", "--stress-boats -1"}) {
        const SimRun run = RunSim(std::string(args) + " " + kFast, Kestrola::Vexo::Testing::DefaultResDir(), true);
        EXPECT_NE(run.exitCode, 0) << args;
        EXPECT_NE(run.output.find("not in range"), std::string::npos) << args << "\n" << run.output;
    }
    const SimRun help = RunSim("--help");
    EXPECT_NE(help.output.find("--stress-boats INT:INT in [0 - 20000]"), std::string::npos) << help.output;
}

// Two games through the screens by clicks write their order log; replayed on the seams,
// the log ends both games with the screens' hashes.
TEST(VexoSimTest, AScreensGamesOrderLogReplaysOnTheSeamsToTheSameHashes)
{
    const Kestrola::Vexo::Testing::TempFolder folder;
    const std::string log = folder.Path() + "orders.txt";
    const SimRun screens = RunSim("--screens --window 1024x768 --seed 5 --games 2 --order-log \"" + log + "\" " + kFast);
    ASSERT_EQ(screens.exitCode, 0) << screens.output;
    ASSERT_EQ(screens.hashes.size(), 2u) << screens.output;
    EXPECT_NE(screens.output.find(" misses="), std::string::npos) << screens.output;
    const SimRun replay = RunSim("--replay-orders \"" + log + "\"");
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.hashes, screens.hashes);
    EXPECT_EQ(RunSim("--replay-orders \"" + folder.Path() + "missing.txt\"").exitCode, 2);
}

/*
 * Runs the game's program as a child process with its --monkey option and checks the exit code and
 * the printed summary.
 */
#include "Support/ProcessRun.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;

namespace {
std::string Vexo(const std::string& args)
{
    return std::string("\"") + VEXO_GAME + "\" --res " + Testing::DefaultResDir() + " " + args;
}
} // namespace

TEST(VexoMonkeyTest, AMonkeyRunOnTheDefaultWorldEndsCleanWithItsSummary)
{
    const auto run = Testing::RunProcess(Vexo("--headless --monkey 3000 --seed 7"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("monkey: 3000 events in "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(", seed 7, 0 failed frame steps"), std::string::npos) << run.output;
}

TEST(VexoMonkeyTest, TheMonkeyNeedsTheHeadlessGame)
{
    // Without --headless the exit code must be exactly 2; for zero events anything but success
    // will do.
    EXPECT_EQ(Testing::RunProcess(Vexo("--monkey 10")).exitCode, 2);
    EXPECT_NE(Testing::RunProcess(Vexo("--headless --monkey 0")).exitCode, 0);
}

#include "SimRun.h"
#include "Support/SourceTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

struct GoldenRun {
    std::string args;
    std::string expected; // the lines vexo-sim prints, in full
};

// "$ ARGS" starts a run; the lines up to the next one are what it prints. "#" lines are notes.
std::vector<GoldenRun> ReadGolden(const std::string& path)
{
    std::ifstream in(path);
    std::vector<GoldenRun> runs;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# "))
            continue;
        if (line.starts_with("$ "))
            runs.push_back({line.substr(2), {}});
        else if (!runs.empty())
            runs.back().expected += line + "\n";
    }
    return runs;
}

} // namespace

// Whole default games for fixed seeds, compared line for line with the kept output, so any
// change of a rule, a draw or the order of events shows what moved. A deliberate change
// rewrites tests/Apps/golden/vexo-sim.txt from the .actual file this test leaves.
TEST(VexoSimGoldenTest, WholeGamesPrintTheKeptLines)
{
    const std::string golden = Testing::SourceTreePath("tests/Apps/golden/vexo-sim.txt");
    const auto runs = ReadGolden(golden);
    ASSERT_GE(runs.size(), 3u) << golden;
    std::ostringstream actual;
    actual << "# Whole-game lines of vexo-sim on the default world, compared in full by VexoSimGoldenTest.\n"
              "# A deliberate rule change updates them in the same commit, saying why.\n";
    bool same = true;
    for (const auto& run : runs) {
        const Testing::SimRun sim = Testing::RunSim(run.args);
        EXPECT_EQ(sim.exitCode, 0) << run.args;
        EXPECT_EQ(sim.output, run.expected) << "vexo-sim " << run.args;
        same = same && sim.output == run.expected;
        actual << "$ " << run.args << "\n" << sim.output;
    }
    if (!same)
        std::ofstream("vexo-sim.actual") << actual.str();
}

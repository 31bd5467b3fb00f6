/*
 * Runs the game and the autoplay as separate processes on resource folders that are each damaged
 * in one way, and checks the exit code and the logged reason. A table pairs every damage with the
 * reason it must produce; DamagedRes copies the default resources and applies the damage to the
 * copy, so the originals stay whole. The game is also run on a folder that does not exist and on
 * undamaged resources.
 */
#include "Support/ProcessRun.h"
#include "Support/TempFolder.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Kestrola::Vexo;
namespace fs = std::filesystem;

namespace {

struct Damage {
    const char* name;
    // The folder passed in must end in a slash, because the table's lambdas append relative paths
    // to it directly.
    std::function<void(const std::string& res)> apply;
    const char* reason; // after the resource folder
};

void Remove(const std::string& path) { fs::remove(path); }
// Opening with trunc cuts the file to zero length but leaves it there, which is a different case
// from Remove.
void Empty(const std::string& path) { std::ofstream(path, std::ios::trunc).close(); }
void Folder(const std::string& path)
{
    // The file has to go first: a directory cannot be created under a name that a file still
    // holds.
    fs::remove(path);
    fs::create_directory(path);
}
// Reading /dev/zero never reaches an end of file, so a loader that reads until the end would hang
// here. The case passes only if the programs give up on such a file and report it.
void Endless(const std::string& path)
{
    fs::remove(path);
    fs::create_symlink("/dev/zero", path);
}

const Damage kDamages[] = {
    {"no lands", [](const std::string& r) { Remove(r + "StaticData/land.bytes"); }, "no lands in StaticData/land.bytes"},
    {"land table a folder", [](const std::string& r) { Folder(r + "StaticData/land.bytes"); },
     "no lands in StaticData/land.bytes"},
    {"empty countries", [](const std::string& r) { Empty(r + "StaticData/initial.bytes"); },
     "no countries in StaticData/initial.bytes"},
    {"endless modes", [](const std::string& r) { Endless(r + "StaticData/mode.bytes"); },
     "no modes in StaticData/mode.bytes"},
    {"no home package", [](const std::string& r) { Remove(r + "UIs/package_home.ui"); },
     "the home screen's UI package cannot be loaded: UIs/package_home.ui"},
    {"endless home package", [](const std::string& r) { Endless(r + "UIs/package_home.ui"); },
     "the home screen's UI package cannot be loaded: UIs/package_home.ui"},
};

// A copy of the default resource folder, damaged one way.
struct DamagedRes {
    Testing::TempFolder folder;
    // Declared after folder because its initialiser reads folder.Path(); members are initialised
    // in the order of declaration.
    std::string res = folder.Path() + "res/";
    explicit DamagedRes(const Damage& damage)
    {
        fs::copy(Testing::DefaultResDir(), res, fs::copy_options::recursive);
        damage.apply(res);
    }
};

// Inserts the resource folder before the relative path: with res "/tmp/a/res/", "no lands in
// StaticData/land.bytes" becomes "no lands in /tmp/a/res/StaticData/land.bytes". A reason must
// contain "StaticData/" or "UIs/"; with neither, the position is npos and substr throws.
std::string Reason(const std::string& res, const std::string& reason)
{
    // The file the reason names is within the resource folder.
    size_t at = reason.find("StaticData/") != std::string::npos ? reason.find("StaticData/") : reason.find("UIs/");
    return reason.substr(0, at) + res + reason.substr(at);
}

} // namespace

// Headless, a game that cannot start says why, naming the file, and exits non-zero.
TEST(StartFailureTest, TheGameLogsTheReasonAndExitsNonZero)
{
    for (const Damage& damage : kDamages) {
        DamagedRes res(damage);
        const auto run = Testing::RunProcess(std::string("\"") + VEXO_GAME + "\" --headless --frames 60 --res " + res.res);
        EXPECT_EQ(run.exitCode, 3) << damage.name << "\n" << run.output;
        EXPECT_NE(run.output.find("vexo: the game cannot start: " + Reason(res.res, damage.reason)), std::string::npos)
            << damage.name << "\n" << run.output;
    }
    // The folder is given without a final slash, yet the message is expected to show one.
    const auto nowhere = Testing::RunProcess(std::string("\"") + VEXO_GAME + "\" --headless --frames 60 --res no/such/res");
    EXPECT_EQ(nowhere.exitCode, 3);
    EXPECT_NE(nowhere.output.find("vexo: the game cannot start: no resource folder at no/such/res/"), std::string::npos)
        << nowhere.output;
    // The control run: the same command on whole resources exits with 0, so the failures above
    // come from the damage and not from the arguments.
    const auto whole = Testing::RunProcess(std::string("\"") + VEXO_GAME + "\" --headless --frames 60 --res " +
                                           Testing::DefaultResDir());
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
}

// The autoplay refuses a world without lands, countries or modes with the reason; a
// folder in place of a table is a refusal too, not an abort.
TEST(StartFailureTest, TheAutoplayRefusesABrokenWorldWithTheReason)
{
    for (const Damage& damage : kDamages) {
        if (std::string(damage.reason).find("UIs/") != std::string::npos)
            continue; // the autoplay has no screens
        DamagedRes res(damage);
        const auto run = Testing::RunProcess(std::string("\"") + VEXO_SIM + "\" --quiet --fps 10 --res " + res.res);
        EXPECT_EQ(run.exitCode, 2) << damage.name << "\n" << run.output;
        // Only the start of the message is compared, up to the resource folder; the table's reason
        // text is not checked for the autoplay.
        EXPECT_NE(run.output.find("vexo-sim: the world in " + res.res), std::string::npos) << damage.name << "\n"
                                                                                            << run.output;
    }
}

/*
 * Checks the parser that turns driver script text into a list of commands, without running any of
 * them. One-command lines go through two parameterized suites: good lines are compared field by
 * field, bad ones are set between two good lines to show that parsing goes on and logs the line
 * number and reason. Separate tests cover commands with points, keys by name and the size limit on
 * script files. Where a message is expected, a LogCapture is created before the call so that it
 * sees it.
 */
#include "DriverScript.h"
#include "Engine/Log.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Kestrola::Vexo;
using Kind = DriverScript::Kind;

namespace {

// One script line and what its command must hold. Fields the command does not use are compared
// too, so a stray value in them fails the case.
struct GoodLine {
    const char* line;
    Kind kind;
    int64_t frames;
    double seconds;
    const char* path;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodLine; a failing case then shows its script line instead of raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class VexoDriverScriptGoodLineTest : public ::testing::TestWithParam<GoodLine> {};

struct BadLine {
    const char* line;
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class VexoDriverScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

} // namespace

TEST_P(VexoDriverScriptGoodLineTest, ReadsTheCommand)
{
    auto script = DriverScript::Parse(GetParam().line, "test");
    ASSERT_EQ(script.Commands().size(), 1u);
    const auto& c = script.Commands()[0];
    EXPECT_EQ(c.kind, GetParam().kind);
    EXPECT_EQ(c.frames, GetParam().frames);
    EXPECT_DOUBLE_EQ(c.seconds, GetParam().seconds);
    EXPECT_EQ(c.path, GetParam().path);
    EXPECT_EQ(c.text, GetParam().text);
    EXPECT_EQ(script.SkippedLines(), 0u);
}

// The cases also fix the trimming: leading spaces, a # comment and a trailing carriage return are
// dropped. For expect, all after the path is the text, inner spaces included, and leaving it out
// is allowed. The name given to shot lands in path.
INSTANTIATE_TEST_SUITE_P(
    Lines, VexoDriverScriptGoodLineTest,
    ::testing::Values(GoodLine{"wait 30", Kind::Wait, 30, 0, "", ""},
                      GoodLine{"  wait 0   # nothing", Kind::Wait, 0, 0, "", ""},
                      GoodLine{"seconds 2.5", Kind::Seconds, 0, 2.5, "", ""},
                      GoodLine{"click login.LoginBtn", Kind::Click, 0, 0, "login.LoginBtn", ""},
                      GoodLine{"text view_mode.title\r", Kind::Text, 0, 0, "view_mode.title", ""},
                      GoodLine{"expect view_mode.subtitle 1500 — 1575 殖民贸易时代", Kind::Expect, 0, 0,
                               "view_mode.subtitle", "1500 — 1575 殖民贸易时代"},
                      GoodLine{"expect view_mode.empty", Kind::Expect, 0, 0, "view_mode.empty", ""},
                      GoodLine{"dump", Kind::Dump, 0, 0, "", ""},
                      GoodLine{"shot loading", Kind::Shot, 0, 0, "loading", ""}));

TEST(VexoDriverScriptTest, ReadsTapsAndDragsInWindowPixels)
{
    auto script = DriverScript::Parse("tap 10 20.5\ndrag -5 0 1280 720\n", "touch");
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].kind, Kind::Tap);
    // Two floats, x then y; 20.5 is exact in binary, so plain equality holds.
    EXPECT_EQ(script.Commands()[0].points, (std::vector<float>{10, 20.5f}));
    EXPECT_EQ(script.Commands()[1].kind, Kind::Drag);
    // Start point, then end point; negative coordinates are accepted.
    EXPECT_EQ(script.Commands()[1].points, (std::vector<float>{-5, 0, 1280, 720}));
}

TEST(VexoDriverScriptTest, ReadsKeysByName)
{
    auto script = DriverScript::Parse("key Escape\nkey F12\nkey Space\n", "keys");
    ASSERT_EQ(script.Commands().size(), 3u);
    EXPECT_EQ(script.Commands()[0].key, Engine::Key::Escape);
    EXPECT_EQ(script.Commands()[1].key, Engine::Key::F12);
    // Line numbers count from 1.
    EXPECT_EQ(script.Commands()[2].line, 3);
}

TEST_P(VexoDriverScriptBadLineTest, SkipsTheLineWithItsNumberAndReason)
{
    Engine::LogCapture log;
    auto script = DriverScript::Parse(std::string("wait 1\n") + GetParam().line + "\nwait 2", "bad.txt");
    EXPECT_EQ(script.SkippedLines(), 1u);
    ASSERT_EQ(script.Commands().size(), 2u) << "the lines around it stay";
    EXPECT_EQ(script.Commands()[1].frames, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             std::string("Driver script bad.txt:2: ") + GetParam().reason + "; the line is skipped"));
}

// Both ends of the range for wait are tried just outside it, with -1 and 1000001, and then a
// number of twenty digits that no 64-bit integer holds. nan needs its own cases because it
// compares false with every bound, so a check for being too low or too high alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Lines, VexoDriverScriptBadLineTest,
    ::testing::Values(BadLine{"jump 3", "unknown command \"jump\""},
                      BadLine{"wait", "wait takes a whole number of frames from 0 to 1000000"},
                      BadLine{"wait -1", "wait takes a whole number of frames from 0 to 1000000"},
                      BadLine{"wait 1000001", "wait takes a whole number of frames from 0 to 1000000"},
                      BadLine{"wait 99999999999999999999", "wait takes a whole number of frames from 0 to 1000000"},
                      BadLine{"wait 3x", "wait takes a whole number of frames from 0 to 1000000"},
                      BadLine{"seconds nan", "seconds takes a number from 0 to 3600"},
                      BadLine{"seconds 1e9", "seconds takes a number from 0 to 3600"},
                      BadLine{"click", "click takes one object path"},
                      BadLine{"click a b", "click takes one object path"},
                      BadLine{"key Tab", "key takes one of Space, Escape, Enter, Back, F12, M, Plus, Minus, 1, 2, 4"},
                      BadLine{"dump all", "dump takes nothing"},
                      BadLine{"shot ../x", "shot takes a name without folders"},
                      BadLine{"shot a/b", "shot takes a name without folders"},
                      BadLine{"tap 1", "tap takes X Y, window pixels from -100000 to 100000"},
                      BadLine{"tap 1 2 3", "tap takes X Y, window pixels from -100000 to 100000"},
                      BadLine{"tap a b", "tap takes X Y, window pixels from -100000 to 100000"},
                      BadLine{"tap nan 2", "tap takes X Y, window pixels from -100000 to 100000"},
                      BadLine{"tap 200000 2", "tap takes X Y, window pixels from -100000 to 100000"},
                      BadLine{"drag 1 2 3", "drag takes X1 Y1 X2 Y2, window pixels from -100000 to 100000"}));

TEST(VexoDriverScriptTest, AMissingOrOversizedFileIsRefused)
{
    Engine::LogCapture log;
    EXPECT_FALSE(DriverScript::Load("no/such/script.txt"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Driver script cannot be read (not found): no/such/script.txt"));

    Testing::TempFolder folder;
    // One byte over the limit, 1048577 in all.
    folder.WriteFile("big.txt", std::string(DriverScript::MaxBytes + 1, '#'));
    EXPECT_FALSE(DriverScript::Load(folder.Path() + "big.txt"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Driver script cannot be read (larger than 1048576 bytes): " + folder.Path() + "big.txt"));
    folder.WriteFile("full.txt", std::string(DriverScript::MaxBytes, '#'));
    EXPECT_TRUE(DriverScript::Load(folder.Path() + "full.txt")) << "exactly the limit is read";
}

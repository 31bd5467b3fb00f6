#include "Engine/FileRead.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Kestrola::Vexo;
using Engine::FileReadError;
using Engine::ReadWholeFile;

namespace {

std::string Text(const std::optional<std::vector<uint8_t>>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

} // namespace

TEST(FileReadTest, ReadsAWholeRegularFileUpToTheLimit)
{
    Testing::TempFolder folder;
    folder.WriteFile("ten.txt", "0123456789");
    folder.WriteFile("empty.txt", "");
    FileReadError error;
    EXPECT_EQ(Text(ReadWholeFile(folder.Path() + "ten.txt", 10, &error)), "0123456789") << "exactly the limit";
    EXPECT_EQ(Text(ReadWholeFile(folder.Path() + "empty.txt", 10, &error)), "") << "empty is read, as empty";
    EXPECT_EQ(Text(ReadWholeFile(folder.Path() + "ten.txt", 9, &error)), "<none>");
    EXPECT_FALSE(error.missing);
    EXPECT_EQ(error.reason, "larger than 9 bytes");
}

// A never-ending device, a pipe with no writer and a folder are refused at once, without
// reading a byte or waiting.
TEST(FileReadTest, RefusesWhatIsNotARegularFile)
{
    Testing::TempFolder folder;
    folder.WriteFile("sub/x.txt", "x");
    ASSERT_EQ(::mkfifo((folder.Path() + "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool missing;
        std::string reason;
    };
    const Case cases[] = {
        {folder.Path() + "absent.txt", true, "not found"},
        {folder.Path() + "sub", false, "a folder, not a file"},
        {folder.Path() + "pipe", false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {"/dev/urandom", false, "not a regular file"},
    };
    for (const Case& c : cases) {
        FileReadError error;
        EXPECT_EQ(ReadWholeFile(c.path, 1u << 20, &error), std::nullopt) << c.path;
        EXPECT_EQ(error.missing, c.missing) << c.path;
        EXPECT_EQ(error.reason, c.reason) << c.path;
    }
}

// A file whose reported size is smaller than what it holds (here /proc, which reports 0)
// is read on to its end, and refused past the limit.
TEST(FileReadTest, AFileLargerThanItsReportedSizeIsStillBounded)
{
    auto whole = ReadWholeFile("/proc/self/status", 1u << 20);
    ASSERT_TRUE(whole);
    EXPECT_NE(Text(whole).find("Name:"), std::string::npos);
    FileReadError error;
    EXPECT_EQ(ReadWholeFile("/proc/self/status", 8, &error), std::nullopt);
    EXPECT_EQ(error.reason, "larger than 8 bytes");
}

// Bytes read into memory that is not zero-filled first are the same bytes, a file read on
// past its reported size included, and the same limits hold.
TEST(FileReadTest, UnfilledBytesHoldTheSameAsAVector)
{
    Testing::TempFolder folder;
    folder.WriteFile("ten.txt", "0123456789");
    folder.WriteFile("empty.txt", "");
    for (const char* name : {"ten.txt", "empty.txt"}) {
        auto unfilled = ReadWholeFile<Engine::FileBytes>(folder.Path() + name, 10);
        ASSERT_TRUE(unfilled) << name;
        EXPECT_EQ(std::string(unfilled->begin(), unfilled->end()), Text(ReadWholeFile(folder.Path() + name, 10))) << name;
    }
    auto status = ReadWholeFile<Engine::FileBytes>("/proc/self/status", 1u << 20);
    ASSERT_TRUE(status);
    EXPECT_NE(std::string(status->begin(), status->end()).find("Name:"), std::string::npos);
    FileReadError error;
    EXPECT_EQ(ReadWholeFile<Engine::FileBytes>(folder.Path() + "ten.txt", 9, &error), std::nullopt);
    EXPECT_EQ(error.reason, "larger than 9 bytes");
}

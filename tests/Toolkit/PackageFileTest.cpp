/*
 * Checks that AddFromFile refuses a path it should not read, with one error line that names the
 * reason and the path. The cases are a folder, a link to a device, a file over the size limit and
 * an absent file.
 */
#include "Engine/Log.h"
#include "Support/TempFolder.h"
#include "Toolkit/Packages.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Toolkit::Packages;

// What is not a regular package file of a sane size is one error line, and no package.
TEST(PackageFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    Testing::TempFolder folder;
    std::filesystem::create_directory(folder.Path() + "folder.json");
    // The device yields bytes without end, so it has to be refused by its kind, not by reading it.
    std::filesystem::create_symlink("/dev/zero", folder.Path() + "zero.json");
    const std::string huge = folder.Path() + "huge.json";
    folder.WriteFile("huge.json", "");
    // One byte over the limit, reached by resizing rather than by writing that much data.
    std::filesystem::resize_file(huge, Packages::kMaxFileBytes + 1);
    const std::pair<std::string, std::string> cases[] = {
        {folder.Path() + "folder.json", "a folder, not a file"},
        {folder.Path() + "zero.json", "not a regular file"},
        {huge, "larger than " + std::to_string(Packages::kMaxFileBytes) + " bytes"},
        {folder.Path() + "absent.json", "not found"},
    };
    for (const auto& [path, reason] : cases) {
        // A new capture for each path keeps the count of one line per case.
        LogCapture log;
        EXPECT_EQ(Packages::AddFromFile(path), nullptr) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "UI package file cannot be read (" + reason + "): " + path));
    }
}

/*
 * Exercises path splitting, wildcard search and the creation and deletion of files and folders
 * inside a temporary folder. Backslashes are accepted as separators next to slashes. The last test
 * runs as one sequence on the same tree, so each step relies on what the earlier ones left on
 * disk.
 */
#include "Common/FileHelper.h"

#include "Engine/Log.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using Kestrola::Vexo::Common::FileHelper;
using Kestrola::Vexo::Engine::LogCapture;
using Kestrola::Vexo::Engine::LogLevel;
using Kestrola::Vexo::Testing::TempFolder;
namespace fs = std::filesystem;

TEST(FileHelper, NamesAndParents)
{
    EXPECT_EQ(FileHelper::GetFileName("a/b/setting.txt"), "setting");
    EXPECT_EQ(FileHelper::GetFileName("a\\b\\land.bytes"), "land");
    // Just the last extension is dropped, so earlier dots stay in the name.
    EXPECT_EQ(FileHelper::GetFileName("pack.ui.manifest"), "pack.ui");
    EXPECT_EQ(FileHelper::GetFileName("noext"), "noext");
    // The parent keeps its trailing slash and is empty for a bare name, so a file name can be
    // appended directly in both cases.
    EXPECT_EQ(FileHelper::GetParentPath("a/b/setting.txt"), "a/b/");
    EXPECT_EQ(FileHelper::GetParentPath("setting.txt"), "");
}

TEST(FileHelper, GetFilesMatchesAndSkipsHiddenFolders)
{
    TempFolder dir;
    for (const char* f : {"a.bytes", "b.txt", "sub/c.bytes", "sub/deeper/d.bytes", ".git/e.bytes", "sub/.x/f.bytes"})
        dir.WriteFile(f, "x");
    std::string root = dir.Path();
    // Results carry the root as prefix, and comparing whole vectors fixes their order as well.
    EXPECT_EQ(FileHelper::GetFiles(root, "*.bytes", false), (std::vector<std::string>{root + "a.bytes"}));
    EXPECT_EQ(FileHelper::GetFiles(root, "*.bytes", true),
              (std::vector<std::string>{root + "a.bytes", root + "sub/c.bytes", root + "sub/deeper/d.bytes"}));
    EXPECT_EQ(FileHelper::GetFiles(root, "?.txt", true), (std::vector<std::string>{root + "b.txt"}));
    LogCapture log;
    // A missing folder gives no list at all, which callers can tell from an empty one.
    EXPECT_EQ(FileHelper::GetFiles(root + "missing", "*", true), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetFiles failed. Path is not exist: " + root + "missing"));
}

TEST(FileHelper, FoldersAndFiles)
{
    TempFolder dir;
    std::string root = dir.Path();
    // Folders are made up to the last separator; the z.txt after it is left uncreated. A path
    // ending in a slash, as below, creates its last part too.
    FileHelper::CreateFolderDepth(root + "x/y/z.txt");
    EXPECT_TRUE(FileHelper::ExistFolder(root + "x/y"));
    EXPECT_FALSE(FileHelper::ExistFolder(root + "x/y/z.txt"));
    FileHelper::CreateFolderDepth(root + "p\\q/");
    EXPECT_TRUE(FileHelper::ExistFolder(root + "p/q"));

    FileHelper::CreateFile(root + "x/y/z.txt", false);
    EXPECT_TRUE(fs::is_regular_file(root + "x/y/z.txt"));
    dir.WriteFile("x/y/z.txt", "kept");
    // With false an existing file keeps its content; with true it is emptied.
    FileHelper::CreateFile(root + "x/y/z.txt", false);
    EXPECT_EQ(dir.ReadFile("x/y/z.txt"), "kept");
    FileHelper::CreateFile(root + "x/y/z.txt", true);
    EXPECT_EQ(dir.ReadFile("x/y/z.txt"), "");

    // A full folder is only deleted with `recursive`; the failure is logged.
    {
        LogCapture log;
        FileHelper::DeleteFolder(root + "x", false);
        EXPECT_TRUE(FileHelper::ExistFolder(root + "x"));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // x still holds y here, so the flags have to clear the full folder before making it anew.
    FileHelper::CreateFolder(root + "x", true, true);
    EXPECT_TRUE(FileHelper::ExistFolder(root + "x"));
    EXPECT_FALSE(FileHelper::ExistFolder(root + "x/y")); // emptied, then made again
    FileHelper::DeleteFile(root + "x");                   // a folder is not a file
    EXPECT_TRUE(FileHelper::ExistFolder(root + "x"));
    FileHelper::DeleteFolder(root + "x", true);
    EXPECT_FALSE(FileHelper::ExistFolder(root + "x"));
}

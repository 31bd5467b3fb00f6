/*
 * Checks the folders GameFunc reports: the program's own, the resource folder and the writable
 * one. The last two can be overridden through static strings, where an empty string means the
 * default.
 */
#include "Common/GameFunc.h"

#include <gtest/gtest.h>

#include <filesystem>

using Kestrola::Vexo::Common::GameFunc;

TEST(GameFuncPath, AppDirIsTheExecutablesFolder)
{
    std::string dir = GameFunc::GetAppDir();
    ASSERT_TRUE(dir.ends_with("/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(GameFunc::GetAppDir(), dir); // cached
}

TEST(GameFuncPath, BundleResPathDefaultsUnderTheAppDirAndCanBeOverridden)
{
    std::string saved = GameFunc::s_strBundlePath;
    GameFunc::s_strBundlePath.clear();
    EXPECT_EQ(GameFunc::GetBundleResPath(), GameFunc::GetAppDir() + "Res_Android/");
    GameFunc::s_strBundlePath = "res/";
    EXPECT_EQ(GameFunc::GetBundleResPath(), "res/");
    GameFunc::s_strBundlePath = saved;
}

TEST(GameFuncPath, WritableDirEndsWithASlashAndIsTheProgramsChoiceWhenMade)
{
    EXPECT_TRUE(GameFunc::GetWritableDir().ends_with("/"));
    GameFunc::s_strWritablePath = "player/";
    EXPECT_EQ(GameFunc::GetWritableDir(), "player/");
    GameFunc::s_strWritablePath.clear();
    // Clearing the string must bring the default back, so an earlier choice may not be remembered
    // elsewhere.
    EXPECT_NE(GameFunc::GetWritableDir(), "player/");
}

/*
 * Runs the real game executable as a child process and checks on disk where its settings file ends
 * up. A temporary folder holds the key script and any folder the run creates, so a test can
 * compare the file's exact text or show that nothing was written.
 */
#include "Support/TempFolder.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using Kestrola::Vexo::Testing::TempFolder;

// The game as its own process, headless on the default world, playing a script that mutes,
// then turns the volume down (which unmutes).
int RunGame(const TempFolder& temp, const std::string& environment, const std::string& args)
{
    temp.WriteFile("keys.txt", "wait 3\nkey M\nkey Minus\n");
    const std::string command = environment + " \"" + VEXO_GAME + "\" --headless --res \"" +
                                Kestrola::Vexo::Testing::DefaultResDir() + "\" --script \"" + temp.Path() +
                                "keys.txt\" " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The value from the shell call is a wait status, not an exit code. A run killed by a signal
    // gives -1, so it can't pass for a clean 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* kAfterKeys = "# Vexo: the player's settings\nvolume=30\nmute=0\n";

} // namespace

TEST(VexoUserFolder, TheSettingsGoWhereTheOptionOrTheEnvironmentSays)
{
    TempFolder temp;
    ASSERT_EQ(RunGame(temp, "env -u VEXO_USER_DIR", "--user-dir \"" + temp.Path() + "option\""), 0);
    EXPECT_EQ(temp.ReadFile("option/settings.txt"), kAfterKeys);
    ASSERT_EQ(RunGame(temp, "env VEXO_USER_DIR=\"" + temp.Path() + "environment\"", ""), 0);
    EXPECT_EQ(temp.ReadFile("environment/settings.txt"), kAfterKeys);
}

TEST(VexoUserFolder, AHeadlessRunToldNoFolderLeavesThePlayersFilesAlone)
{
    TempFolder temp;
    // HOME names a folder that doesn't exist yet, so anything saved there would make it appear.
    ASSERT_EQ(RunGame(temp, "env -u VEXO_USER_DIR -u XDG_DATA_HOME HOME=\"" + temp.Path() + "home\"", ""), 0);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() + "home"));
}

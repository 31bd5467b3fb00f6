/*
 * Plays the game's program from scripts, then checks that the input log it leaves in the player's
 * folder brings back the same end state. Game runs the program, RunSim replays a log, and
 * StateLines cuts from either output the part that must match. The second test compares a game
 * left and continued with one played straight through. The last feeds in a changed log and changed
 * game data and expects a refusal before anything is played.
 */
#include "Apps/SimRun.h"
#include "Support/ProcessRun.h"
#include "Support/TempFolder.h"
#include "Support/WholeGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Kestrola::Vexo::Testing;

// A game chosen by clicks and played a while: taps, the pause, a speed, Escape's question
// asked and put away.
const char* kGame = R"(wait 120
click login.LoginBtn
wait 20
click view_mode.modeList.mode3
click view_mode.OkBtn
wait 10
click SelecMainRegimeWindow.regimeList.regime4
click SelecMainRegimeWindow.startBtn
wait 120
key Escape
seconds 4
key Space
seconds 2
key Space
key 2
key Escape
wait 30
click QuitConfirmWindow.backBtn
tap 640 360
seconds 14
)";
// Its 14 seconds match the extra 14 that the unbroken run appends to kGame, so both play on for
// the same time.
const char* kResume = "wait 120\nclick login.LoginBtn\nwait 20\nclick view_mode.resume.ResumeBtn\nseconds 14\n";

// The game's own program, headless on the default world with the player's folder.
ProcessRun Game(const TempFolder& temp, const std::string& script, const std::string& user)
{
    // script.txt is overwritten on every call, while user picks the player's folder inside temp:
    // calls with the same user share a saved game, others start apart.
    temp.WriteFile("script.txt", script);
    return RunProcess(std::string("\"") + VEXO_GAME + "\" --headless --seed 21 --res \"" + DefaultResDir() +
                      "\" --script \"" + temp.Path() + "script.txt\" --user-dir \"" + temp.Path() + user + "\"");
}

// "state frame=…" and "HASH …": the lines a run and the replay of its log print alike.
std::string StateLines(const std::string& output)
{
    // The cut runs from the start of the state line to the end of the first HASH line after it,
    // without the newline.
    const size_t at = output.find("state frame=");
    return at == std::string::npos ? "<none>" : output.substr(at, output.find('\n', output.find("HASH", at)) - at);
}

} // namespace

TEST(VexoReplay, TheSimPlaysASavedGameToTheStateTheGameEndedIn)
{
    TempFolder temp;
    const ProcessRun game = Game(temp, kGame, "user");
    ASSERT_EQ(game.exitCode, 0) << game.output;
    // Two outputs without a state line would give the same placeholder and compare equal, so that
    // case is ruled out first.
    ASSERT_NE(StateLines(game.output), "<none>") << game.output;
    const SimRun replay = RunSim("--replay \"" + temp.Path() + "user/voyage.replay\"");
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(StateLines(replay.output), StateLines(game.output));
    EXPECT_NE(replay.output.find("replay " + temp.Path() + "user/voyage.replay: "), std::string::npos);
}

TEST(VexoReplay, ContinuingASavedGameByItsButtonPlaysOnAsIfNeverLeft)
{
    TempFolder temp;
    const ProcessRun unbroken = Game(temp, std::string(kGame) + "seconds 14\n", "whole");
    ASSERT_EQ(unbroken.exitCode, 0) << unbroken.output;
    ASSERT_EQ(Game(temp, kGame, "user").exitCode, 0);
    // Same folder as the run before, so the resume button finds its saved game.
    const ProcessRun resumed = Game(temp, kResume, "user");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_EQ(StateLines(resumed.output), StateLines(unbroken.output));
    // The continued log must equal the unbroken one byte for byte, not just lead to the same
    // state.
    EXPECT_EQ(temp.ReadFile("user/voyage.replay"), temp.ReadFile("whole/voyage.replay"));
}

TEST(VexoReplay, ADamagedLogOrOneOfOtherDataIsRefusedWhole)
{
    TempFolder temp;
    ASSERT_EQ(Game(temp, kGame, "user").exitCode, 0);
    const std::string log = temp.ReadFile("user/voyage.replay");
    std::string damaged = log;
    // Flips one bit in the middle; the length stays the same, so only the content can give the
    // damage away.
    damaged[damaged.size() / 2] ^= 0x40;
    temp.WriteFile("damaged.replay", damaged);
    SimRun run = RunSim("--replay \"" + temp.Path() + "damaged.replay\"", DefaultResDir(), true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("damaged.replay is no whole input log: the chunk at byte"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("state frame="), std::string::npos) << "nothing of it played";

    // The same world with one text changed is other data.
    std::filesystem::copy(DefaultResDir(), temp.Path() + "other", std::filesystem::copy_options::recursive);
    temp.WriteFile("other/StaticData/systemtips.txt", temp.ReadFile("other/StaticData/systemtips.txt") + "#\n");
    run = RunSim("--replay \"" + temp.Path() + "user/voyage.replay\"", temp.Path() + "other", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("voyage.replay was played on other game data (resources "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("state frame="), std::string::npos);

    temp.WriteFile("user/voyage.replay", damaged);
    const ProcessRun next = Game(temp, "wait 150\n", "user");
    EXPECT_NE(next.output.find("refused, the chunk at byte"), std::string::npos) << next.output;
    // The refused log is kept unchanged under another name.
    EXPECT_EQ(temp.ReadFile("user/voyage.replay.damaged"), damaged);
}

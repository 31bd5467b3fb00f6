#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo {
class GameDriver;
}

namespace Kestrola::Vexo::App {

struct Options {
    std::string res;    // resource folder, ending in "/"
    uint64_t seed = 0;
    int width = 1280;
    int height = 720;
    std::string script; // driver script; empty: none
    std::string shot;   // PNG written after the script; empty: none
    int64_t frames = 0; // quit once this many frames have run; 0: no limit
    int64_t monkey = 0; // random raw events sent after the script; 0: none
    std::string userDir; // the player's data folder (settings); empty: none yet, see UserFolder
};

// Null backend and the manual clock: no window, no pixels.
int RunHeadless(const Options& options);
// Sends options.monkey random events (seeded by options.seed) into the loop, a frame of
// them at a time, and prints a summary line; 1 when a frame step failed meanwhile.
int RunMonkey(GameDriver& driver, const Options& options);
// The SDL window; the manual clock while a script drives the game, else the real clock
// at 60 frames a second at most.
int RunWindow(const Options& options);

// Where the game's resources are when --res is not given: Res_Android beside the program's
// folder in the build tree, else <prefix>/share/vexo/Res_Android/ of an installed game.
std::string DefaultResourceFolder();
// Chooses the player's data folder and makes it GameFunc's writable folder: --user-dir, else
// $VEXO_USER_DIR; a window played by a person (no script) falls back on the system's folder
// for it. Empty: none, nothing is kept (headless and scripted runs, so tests never touch the
// player's own files).
std::string UseUserFolder(const Options& options, bool playedByPerson);

// "name" beside the shot file: FILE.png gives FILE-name.png (name.png without a shot file).
std::string ShotPath(const std::string& shotFile, const std::string& name);

} // namespace Kestrola::Vexo::App

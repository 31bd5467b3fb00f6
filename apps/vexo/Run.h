#pragma once
#include "Replay/Session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo {
class GameDriver;
}
namespace Kestrola::Vexo::Engine {
class IAudio;
}
namespace Kestrola::Vexo::Toolkit {
class IFontMetrics;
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
    std::string replay;  // an input log to play in the window; empty: none
    int speed = 1;       // the replay's speed: 1, 2 or 4
};

// Null backend and the manual clock: no window, no pixels.
int RunHeadless(const Options& options);
// Sends options.monkey random events (seeded by options.seed) into the loop, a frame of
// them at a time, and prints a summary line; 1 when a frame step failed meanwhile.
int RunMonkey(GameDriver& driver, const Options& options);
// The SDL window on the manual clock: a script steps it frame after frame; a player's game
// runs on a fixed step of 60 frames a second of real time (two or four frames a step at ×2
// and ×4); a replay plays its log at its speed.
int RunWindow(const Options& options);

// Where the game's resources are when --res is not given: Res_Android beside the program's
// folder in the build tree, else <prefix>/share/vexo/Res_Android/ of an installed game.
std::string DefaultResourceFolder();
// Chooses the player's data folder and makes it GameFunc's writable folder: --user-dir, else
// $VEXO_USER_DIR; a window played by a person (no script) falls back on the system's folder
// for it. Empty: none, nothing is kept (headless and scripted runs, so tests never touch the
// player's own files).
std::string UseUserFolder(const Options& options, bool playedByPerson);

// What a session of the game needs from the options: its folders, seed and screen.
Replay::Session::Config SessionConfig(const Options& options, Toolkit::IFontMetrics& fonts, Engine::IAudio* audio,
                                      bool playedByPerson);
// The --replay log, checked against the resources; none, said on stderr, when refused.
std::optional<Replay::InputLog> LoadReplay(const Options& options);
// At the end of a run: the frame reached, the state's summary and hash.
void PrintState(int64_t frame);

// "name" beside the shot file: FILE.png gives FILE-name.png (name.png without a shot file).
std::string ShotPath(const std::string& shotFile, const std::string& name);

} // namespace Kestrola::Vexo::App

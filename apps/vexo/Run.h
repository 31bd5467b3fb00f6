#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo::App {

struct Options {
    std::string res;    // resource folder, ending in "/"
    uint64_t seed = 0;
    int width = 1280;
    int height = 720;
    std::string script; // driver script; empty: none
    std::string shot;   // PNG written after the script; empty: none
    int64_t frames = 0; // quit once this many frames have run; 0: no limit
};

// Null backend and the manual clock: no window, no pixels.
int RunHeadless(const Options& options);
// The SDL window; the manual clock while a script drives the game, else the real clock
// at 60 frames a second at most.
int RunWindow(const Options& options);

// "name" beside the shot file: FILE.png gives FILE-name.png (name.png without a shot file).
std::string ShotPath(const std::string& shotFile, const std::string& name);

} // namespace Kestrola::Vexo::App

/*
 * Reads the command line, fills in defaults, refuses option combinations that cannot run, and
 * hands over to the headless or the window run. The resource folder and the random seed are
 * settled and published before either run starts, because both runs build their session from the
 * same options. Refused combinations return 2 directly, while a run's own result passes through
 * ExitCode.
 */
#include "Common/GameFunc.h"
#include "Engine/Log.h"
#include "Logic/GameRandom.h"
#include "Run.h"
#include "StartFailure.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <optional>

#include <random>

using namespace Kestrola::Vexo;

namespace {
// A game that could not start exits non-zero, whatever the run did after.
int ExitCode(int runCode)
{
    if (const std::string& reason = StartFailure::Reason(); !reason.empty()) {
        fmt::print(stderr, "vexo: the game cannot start: {}\n", reason);
        // A run's own failure code is kept, so 1 stays 1, and only a 0 becomes 3.
        return runCode != 0 ? runCode : 3;
    }
    return runCode;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Vexo " VEXO_VERSION ": colonial sea trade, 1500-1575"};
    App::Options options;
    std::string window = "1280x720";
    // Optional, so that an explicit --seed 0 can be told from no seed at all.
    std::optional<uint64_t> seed;
    bool headless = false;
    app.add_option("--res", options.res, "resource folder (default: Res_Android in the build tree beside the program)");
    app.add_option("--seed", seed, "seed of the game's random draws (default: a fresh one, logged)");
    app.add_option("--window", window, "window size WxH in pixels")->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // Exactly three conversions must succeed, and the fourth is there to catch trailing text:
        // 1280x720 gives 3 and passes, 1280x720p gives 4 and 1280 gives 1, so both are refused.
        bool ok = std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 320 && w <= 7680 &&
                  h >= 240 && h <= 4320;
        // For CLI11 an empty string means the value is accepted; other text is the error it
        // reports.
        return ok ? std::string() : std::string("WxH with W from 320 to 7680 and H from 240 to 4320");
    });
    app.add_option("--script", options.script, "driver script to play (see scripts/shots/README.md)");
    app.add_option("--shot", options.shot, "PNG file for a screenshot after the script");
    // The range starts at 1, so a 0 in options.frames means the option was not given, which the
    // headless check below relies on.
    app.add_option("--frames", options.frames, "quit after this many frames")->check(CLI::Range(int64_t{1}, int64_t{100'000'000}));
    app.add_flag("--headless", headless, "no window: Null backend and the manual clock");
    app.add_option("--monkey", options.monkey,
                   "headless: after the script, send this many random raw events (seeded by --seed); "
                   "exits non-zero when a frame step fails")
        ->check(CLI::Range(int64_t{1}, int64_t{10'000'000}));
    app.add_option("--user-dir", options.userDir,
                   "folder of the player's settings (default: $VEXO_USER_DIR, else the system's one in a window "
                   "without a script, none otherwise)");
    app.add_option("--replay", options.replay, "play this input log (a saved game, a bug report) in the window");
    app.add_option("--speed", options.speed, "the replay's speed: 1, 2 or 4 (the keys 1, 2 and 4 change it)")
        ->check(CLI::IsMember({1, 2, 4}));
    // The macro returns from main after a parse error or --help, so nothing below sees half-read
    // options.
    CLI11_PARSE(app, argc, argv);

    // The text is either the default or has passed the check above, so both numbers are present
    // and in range.
    std::sscanf(window.c_str(), "%dx%d", &options.width, &options.height);
    if (options.res.empty())
        options.res = App::DefaultResourceFolder();
    if (!options.res.ends_with('/'))
        options.res += '/';
    Common::GameFunc::s_strBundlePath = options.res;
    // The chosen seed is written back to the options because the session config and the random
    // events read it from there.
    options.seed = seed ? *seed : std::random_device{}();
    Logic::SeedGameRandom(options.seed);
    fmt::print("Vexo {}: resources {}, seed {}\n", VEXO_VERSION, options.res, options.seed);

    if (options.monkey > 0 && !headless) {
        Engine::Log::Error("--monkey needs --headless");
        return 2;
    }
    if (!options.replay.empty() && (headless || !options.script.empty())) {
        Engine::Log::Error("--replay plays in the window without a script; vexo-sim --replay plays a log headless");
        return 2;
    }
    if (headless) {
        // Without any of these a headless run would have no script, no events and zero frames to
        // play.
        if (options.script.empty() && options.frames == 0 && options.monkey == 0) {
            Engine::Log::Error("A headless run needs --script, --frames or --monkey");
            return 2;
        }
        return ExitCode(App::RunHeadless(options));
    }
    return ExitCode(App::RunWindow(options));
}

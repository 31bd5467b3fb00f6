/*
 * Carries the parsed options over into the forms the runs need: a session's config, a loaded input
 * log, and the state text printed at the end.
 */
#include "AutoPlay/StateLine.h"
#include "Replay/ReplayFile.h"
#include "Run.h"

#include <fmt/core.h>

#include <cstdio>

namespace Kestrola::Vexo::App {

Replay::Session::Config SessionConfig(const Options& options, Toolkit::IFontMetrics& fonts, Engine::IAudio* audio,
                                      bool playedByPerson)
{
    Replay::Session::Config config;
    // Only the address is kept, so the caller's font metrics must outlive whatever uses this
    // config.
    config.play.fonts = &fonts;
    // This is more than a lookup: it also sets GameFunc's writable folder, so building a config
    // changes program-wide state.
    config.userFolder = UseUserFolder(options, playedByPerson);
    config.resourceFolder = options.res;
    config.seed = options.seed;
    config.width = options.width;
    config.height = options.height;
    config.audio = audio;
    return config;
}

void PrintState(int64_t frame)
{
    fmt::print("{}\n", AutoPlay::StateLines(frame));
}

std::optional<Replay::InputLog> LoadReplay(const Options& options)
{
    std::string error;
    auto log = Replay::LoadReplay(options.replay, options.res, error);
    if (!log)
        fmt::print(stderr, "vexo: {}\n", error);
    return log;
}

} // namespace Kestrola::Vexo::App

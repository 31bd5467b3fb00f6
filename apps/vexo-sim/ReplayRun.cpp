/*
 * Replays an input log without a window and reports the time taken and the final state. The log is
 * loaded, fonts matching its layout are chosen, and a manual clock at the log's frame rate drives
 * the play up to the last recorded frame. That clock is installed globally, so it must be in place
 * before the play is made and removed after the play is gone.
 */
#include "ReplayRun.h"

#include "AutoPlay/StateLine.h"
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "Replay/FontFingerprint.h"
#include "Replay/Play.h"
#include "Replay/ReplayFile.h"

#ifdef VEXO_HAS_SDL
#include "Backend/Sdl/SdlFonts.h"
#endif

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace Kestrola::Vexo::Sim {

namespace {

// The metrics the log was laid out with: the Null backend's (a headless run), else the
// system font's (a window), else the Null ones with a warning.
std::unique_ptr<Toolkit::IFontMetrics> LogFonts(const Replay::LogHeader& header)
{
    auto null = std::make_unique<Backend::NullFontMetrics>();
    if (Replay::FontFingerprint(*null) == header.fonts)
        return null;
#ifdef VEXO_HAS_SDL
    // Built only when the headless metrics do not match, and considered only if a font really
    // loaded.
    auto sdl = std::make_unique<Backend::SdlFonts>();
    if (sdl->Loaded() && Replay::SameFonts(header, *sdl))
        return sdl;
#endif
    // The result is dropped because the call is made for its warning; the Null metrics are used
    // either way.
    Replay::SameFonts(header, *null);
    return null;
}

} // namespace

int ReplayLog(const std::string& path, const std::string& resourceFolder)
{
    std::string error;
    auto log = Replay::LoadReplay(path, resourceFolder, error);
    if (!log) {
        std::fprintf(stderr, "vexo-sim: %s\n", error.c_str());
        return 2;
    }
    Common::GameFunc::s_strBundlePath = resourceFolder;
    auto fonts = LogFonts(log->header);
    Engine::ManualClock clock(log->header.fps);
    Engine::SetClock(&clock);
    {
        Replay::Play::Config config;
        config.fonts = fonts.get();
        // Copied out now because the log is moved into the play below.
        const int64_t frames = log->lastFrame;
        const auto start = std::chrono::steady_clock::now();
        Replay::Play play(clock, config, std::move(*log), false);
        play.ReplayTo(frames);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        fmt::print("replay {}: {} frames in {:.0f} ms\n{}\n", path, frames, ms, AutoPlay::StateLines(play.Frame()));
    }
    // The clock is a local object, so the global pointer must be cleared before returning.
    Engine::SetClock(nullptr);
    return 0;
}

} // namespace Kestrola::Vexo::Sim

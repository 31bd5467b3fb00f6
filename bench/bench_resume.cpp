// The resume of a whole game: a game played through the screens by a restless player (a tap a
// second, a drag now and then, the pause, the speeds, every window closed as it comes) from
// the start to its result window, kept as its input log; then the time to go on with it
// (the log played again headless from a fresh start to its last frame) and the log's size.
// It prints the figures and never passes or fails on them.
//
// The world is read from Res_Android beside the build's bench folder, or from $VEXO_RES.
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "Logic/Time/TimeLogic.h"
#include "Replay/FreshStart.h"
#include "Replay/SavedGame.h"
#include "Replay/Session.h"
#include "UI/UIWindows.h"

#ifdef VEXO_HAS_SDL
#include "Backend/Sdl/SdlFonts.h"
#endif

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Kestrola::Vexo;

namespace {

std::string ResDir()
{
    if (const char* res = std::getenv("VEXO_RES"); res && *res)
        return res;
    return Common::GameFunc::GetAppDir() + "../Res_Android/";
}

std::string UserDir()
{
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("vexo-bench-resume-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return dir;
}

// The metrics a player's window lays the screens out with, where this build has them.
Toolkit::IFontMetrics& Fonts()
{
#ifdef VEXO_HAS_SDL
    static Backend::SdlFonts sdl;
    if (sdl.Loaded())
        return sdl;
#endif
    static Backend::NullFontMetrics null;
    return null;
}

Replay::Session::Config Config()
{
    Replay::Session::Config config;
    config.play.fonts = &Fonts();
    config.userFolder = UserDir();
    config.resourceFolder = ResDir();
    config.seed = 2026;
    return config;
}

bool ResultShown()
{
    return Logic::Time::TimeLogic::Clock() && Logic::Time::TimeLogic::Clock()->IsStart() &&
           Logic::Time::TimeLogic::CurTime() > Logic::Time::TimeLogic::s_EndDateTime;
}

// A whole game by clicks, kept in the user folder; its frames.
int64_t PlayWholeGame(Engine::ManualClock& clock)
{
    Replay::Session session(clock, Config());
    GameDriver driver(session.Current().Loop(), clock);
    driver.RunFrames(120);
    driver.Click("login.LoginBtn");
    driver.RunFrames(20);
    driver.Click("view_mode.OkBtn");
    driver.RunFrames(10);
    driver.Click("SelecMainRegimeWindow.startBtn");
    driver.RunFrames(120);
    for (int64_t second = 0; !ResultShown() && second < 3000; ++second) {
        const int64_t next = driver.Loop().FrameCount() + 60;
        if (UI::UIWindows::CurShowWindowCount() > 0)
            driver.PressKey(Engine::Key::Escape);
        else if (second % 10 == 3)
            driver.Drag({640, 360}, {600 + static_cast<float>(second % 80), 330});
        else if (second % 60 == 7 || second % 60 == 9)
            driver.PressKey(Engine::Key::Space);
        else
            driver.Tap({static_cast<float>(200 + 97 * second % 900), static_cast<float>(150 + 61 * second % 450)});
        driver.RunFrames(next - driver.Loop().FrameCount());
    }
    return driver.Loop().FrameCount();
}

void BM_ResumeWholeGame(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    Common::GameFunc::s_strBundlePath = ResDir();
    const int64_t played = PlayWholeGame(clock);
    Replay::ResetToFreshStart();
    const std::string file = Replay::SavedGame::PathIn(UserDir());
    std::string error;
    const auto log = Replay::SavedGame::Read(file, error);
    if (!log) {
        state.SkipWithError(("no whole game was kept: " + error).c_str());
        return;
    }
    double ms = 0;
    for (auto _ : state) {
        Replay::Session session(clock, Config());
        session.Resume();
        ms = session.LastResumeMs();
        state.SetIterationTime(ms / 1000);
        benchmark::DoNotOptimize(session.Current().Frame());
        session.Current().Quit();
        Replay::ResetToFreshStart();
    }
    state.counters["frames"] = static_cast<double>(played);
    state.counters["events"] = static_cast<double>(log->entries.size());
    state.counters["log_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["resume_ms"] = ms;
    std::printf("a whole game of %lld frames, %zu input events: its log is %llu bytes; resumed in %.0f ms\n",
                static_cast<long long>(played), log->entries.size(),
                static_cast<unsigned long long>(std::filesystem::file_size(file)), ms);
    std::filesystem::remove_all(UserDir());
    Engine::SetClock(nullptr);
}
BENCHMARK(BM_ResumeWholeGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    if (auto logger = spdlog::get("vexo"))
        logger->set_level(spdlog::level::off);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

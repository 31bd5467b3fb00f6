// A frame of the home screen over the sea chart at 1920 x 1080 with the SDL software
// renderer into a surface (no window): drawn afresh, with everything but its last call
// copied from the pixels kept of the frame before, and at rest (all of it kept). It prints
// the figures and never passes or fails on them.
//
// The world is read from Res_Android beside the build's bench folder, or from $VEXO_RES.
#if VEXO_HAS_SDL
#include "Backend/Sdl/DrawList.h"
#include "Backend/Sdl/SdlWindow.h"
#include "Common/GameFunc.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Toolkit/Stage.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

using namespace Kestrola::Vexo;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::string ResDir()
{
    if (const char* res = std::getenv("VEXO_RES"); res && *res)
        return std::string(res) + "/";
    return Common::GameFunc::GetAppDir() + "../Res_Android/";
}

// The game started on a canvas and taken to its home screen, with the home frame's calls.
struct HomeScreen {
    HomeScreen()
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        Engine::SetClock(&clock);
        Common::GameFunc::s_strBundlePath = ResDir();
        GlobalRes::Fields fields = GlobalRes::SeaScene();
        fields.m_CNFont = canvas.Fonts().Path();
        fields.m_EnFont = fields.m_CNFont;
        loop = std::make_unique<MainLoop>(stage, fields);
        driver = std::make_unique<GameDriver>(*loop, clock);
        driver->RunFrames(150);
        ready = driver->Click("login.LoginBtn").ok;
        driver->RunFrames(60);
        loop->Render(frame);
    }
    ~HomeScreen()
    {
        driver.reset();
        loop->Quit();
        loop.reset();
        Engine::SetClock(nullptr);
    }

    Engine::ManualClock clock;
    Backend::SdlCanvas canvas{kWidth, kHeight};
    Toolkit::Stage stage{canvas.Fonts(), {kWidth, kHeight}};
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<GameDriver> driver;
    Backend::DrawList frame;
    bool ready = false;
};

HomeScreen& Home()
{
    static HomeScreen home;
    return home;
}

void Report(benchmark::State& state, const char* what)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(what);
}

} // namespace

static void BM_HomeFrameAfresh(benchmark::State& state)
{
    auto& home = Home();
    if (!home.ready) {
        state.SkipWithError("the home screen did not come up");
        return;
    }
    const Backend::DrawList nothing;
    home.canvas.Renderer().DrawFrame(home.frame, nothing); // every raster made once
    for (auto _ : state)
        home.canvas.Renderer().DrawFrame(home.frame, nothing);
    Report(state, "every call drawn");
}
BENCHMARK(BM_HomeFrameAfresh)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_HomeFrameTopChanged(benchmark::State& state)
{
    auto& home = Home();
    if (!home.ready) {
        state.SkipWithError("the home screen did not come up");
        return;
    }
    // The same frame less its last call: everything before it is kept.
    Backend::DrawList before;
    home.frame.Replay(before, 0, home.frame.Size() - 1);
    home.canvas.Renderer().DrawFrame(home.frame, before);
    for (auto _ : state)
        home.canvas.Renderer().DrawFrame(home.frame, before);
    state.counters["kept_calls"] = static_cast<double>(home.canvas.Renderer().KeptCalls());
    state.counters["calls"] = static_cast<double>(home.frame.Size());
    Report(state, "kept pixels, then the last call");
}
BENCHMARK(BM_HomeFrameTopChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
#else
int main() { return 0; } // no SDL in this build: nothing to measure
#endif

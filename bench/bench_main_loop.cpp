// One frame of the main loop on the fast way (no stage; the stand-ins behind the seams, an
// input step at the boundary) beside a bare frame of the logic's own steps, both at home
// with the calendar at rest: the difference is what the one loop costs per frame.
#include "AutoPlay/HeadlessViews.h"
#include "AutoPlay/HeadlessWindows.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Loader/SingleTaskRunner.h"
#include "Logic/LogicMgr.h"
#include "Logic/Time/TimeLogic.h"
#include "MainLoop.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;

namespace {

// A manual clock and a quiet log for one benchmark; the calendar put back after it.
class QuietClock {
public:
    QuietClock()
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        Engine::SetClock(&clock);
    }
    ~QuietClock()
    {
        TimeLogic::CurLogic().OnDestroy();
        TimeLogic::OnResume();
        Engine::SetClock(nullptr);
    }
    Engine::ManualClock clock{60};
};

} // namespace

static void BM_LogicFrameAlone(benchmark::State& state)
{
    QuietClock quiet;
    for (auto _ : state) {
        quiet.clock.StepFrames(1);
        Logic::LogicMgr::OnUpdate();
        Common::SingleTaskRunner::UpdateAll();
    }
}
BENCHMARK(BM_LogicFrameAlone);

static void BM_FastLoopFrame(benchmark::State& state)
{
    QuietClock quiet;
    AutoPlay::HeadlessWindows windows;
    AutoPlay::HeadlessViews views;
    int64_t answered = 0;
    MainLoop loop(MainLoop::Setup{nullptr, {}, false, [&] {
                                      windows.AnswerOpenWindows();
                                      ++answered;
                                  },
                                  {},
                                  {}});
    for (auto _ : state) {
        quiet.clock.StepFrames(1);
        loop.RunFrame();
    }
    benchmark::DoNotOptimize(answered);
}
BENCHMARK(BM_FastLoopFrame);

BENCHMARK_MAIN();

// The calendar's per-frame walk over many pooled timers: counting but not due, and firing
// every few frames, each firing starting its timer again (as a trading boat's loading does).
#include "Engine/Clock.h"
#include "Logic/Time/TimeLogic.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;

static void BM_TimerWalk(benchmark::State& state)
{
    // The engine holds a pointer to this local clock, so it is withdrawn at the end, after the
    // calendar's teardown.
    Engine::ManualClock clock(60);
    Engine::SetClock(&clock);
    // The calendar is shared and the library may call this function several times to settle the
    // iteration count, so what an earlier call left is cleared first.
    TimeLogic::CurLogic().OnDestroy();
    TimeLogic::OnResume();
    TimeLogic::OnStart();
    std::vector<Logic::Time::TimerHandle> timers;
    const auto count = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < count; ++i) {
        timers.push_back(TimeLogic::GetCustomTimer());
        // A million seconds is some 60 million frames away, so no timer comes due and only the
        // walk is timed.
        timers.back().Start([] {}, 1e6f, -1);
    }
    for (auto _ : state) {
        clock.StepFrames(1);
        TimeLogic::CurLogic().OnUpdate();
    }
    // The inverted rate is elapsed time per timer walked: with 10,002 a frame, 100 µs a frame
    // shows as about 10 ns.
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count + 2),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TimeLogic::CurLogic().OnDestroy();
    TimeLogic::OnResume();
    Engine::SetClock(nullptr);
}
BENCHMARK(BM_TimerWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {

// Due every few frames, started again from its own firing.
struct Refire {
    Logic::Time::TimerHandle* timer;
    int64_t* firings;
    void Start() const { timer->Start(*this, 4.0f / 60.0f); }
    void operator()() const
    {
        ++*firings;
        Start();
    }
};

} // namespace

static void BM_TimerFirings(benchmark::State& state)
{
    Engine::ManualClock clock(60);
    Engine::SetClock(&clock);
    TimeLogic::CurLogic().OnDestroy();
    TimeLogic::OnResume();
    TimeLogic::OnStart();
    const auto count = static_cast<size_t>(state.range(0));
    // Sized once and never grown, because each Refire keeps the address of its element.
    std::vector<Logic::Time::TimerHandle> timers(count);
    int64_t firings = 0;
    for (auto& timer : timers) {
        timer = TimeLogic::GetCustomTimer();
        Refire{&timer, &firings}.Start();
    }
    for (auto _ : state) {
        clock.StepFrames(1);
        TimeLogic::CurLogic().OnUpdate();
    }
    // Dividing by firings spreads the cost of frames with nothing due over them too.
    state.counters["ns_per_firing"] =
        benchmark::Counter(static_cast<double>(firings), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TimeLogic::CurLogic().OnDestroy();
    TimeLogic::OnResume();
    Engine::SetClock(nullptr);
}
BENCHMARK(BM_TimerFirings)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

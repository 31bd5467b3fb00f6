// One whole game (912 game seconds at 60 frames a second on the manual clock) played by the
// scripted player, on the default world and on a stress world grown from it (2,000 lands,
// 100 regimes, growth up to 25 %, a fleet of thousands): CPU time, game months per CPU
// second, frame times (the set-up's, the game's and the teardown's apart, and how many
// frames took longer than a 60 Hz frame), timers in use, voyages, routes asked for and
// searched, route search time, rival boats per year and peak memory. It prints the figures
// and never passes or fails on them.
//
// The worlds are read from Res_Android beside the build's bench folder, or from $VEXO_RES.
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StressWorld.h"
#include "AutoPlay/WorldLoader.h"
#include "Common/GameFunc.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::AutoPlay;

namespace {

// Together these fix the pace of a run: at 60 frames a game second, a player turn every 30 frames
// comes twice a game second, and 912 game seconds take 54,720 frames, with the set-up and the
// teardown on top.
constexpr int kFps = 60;
constexpr int kActEvery = 30;
constexpr int kRouteQueries = 2000;
// 1,000,000,000 ns / 60, rounded up. Only a frame strictly longer than this is counted as over the
// budget.
constexpr int64_t kFrameBudgetNs = 16'666'667; // one frame at 60 Hz

// An empty VEXO_RES counts as unset. The fallback is plain concatenation, so it relies on the
// application folder ending in a separator.
std::string ResDir()
{
    if (const char* res = std::getenv("VEXO_RES"); res && *res)
        return res;
    return Common::GameFunc::GetAppDir() + "../Res_Android/";
}

void Quiet()
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the game's logger
    // The lookup comes after the level is set because spdlog::get returns null for a logger that
    // is not registered yet.
    if (auto logger = spdlog::get("vexo"))
        logger->set_level(spdlog::level::off);
}

// Processor time of the whole process over all its threads, so time spent asleep is left out. Only
// the difference of two readings means anything: 3 s and 500,000,000 ns read as 3,500,000,000.
int64_t CpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// On Linux ru_maxrss is in kilobytes. It is the highest mark since the process began and never
// falls, so a later benchmark in the same run also carries the peak of an earlier one.
long MaxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Takes the values by copy because the selection below reorders them, and the caller uses the same
// list again. The index is cut down to a whole number: with 5 values, p 0.50 gives index 2 and p
// 0.99 gives 3.96, so index 3, the second largest.
double Percentile(std::vector<int64_t> values, double p)
{
    if (values.empty())
        return 0;
    const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    // Puts in place just the value a full sort would leave at this index, which is cheaper than
    // sorting every frame time.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return static_cast<double>(values[at]);
}

// Everything starts at zero because PlayMeasuredGame returns the struct untouched when the game
// does not start. Report then prints zeros.
struct Figures {
    int64_t frames = 0;
    double cpuSeconds = 0;
    double monthsPerCpuSecond = 0;
    double p50Us = 0;
    double p99Us = 0;
    double maxUs = 0;
    // The slowest frame of the set-up (the choice until the calendar runs), of the game and
    // of the teardown (the result confirmed until the home screen is back).
    double setUpMaxUs = 0;
    double playMaxUs = 0;
    double teardownMaxUs = 0;
    int64_t framesOverBudget = 0;
    size_t peakTimers = 0;
    size_t timersCreated = 0;
    int64_t voyages = 0;
    uint64_t routeLookups = 0;
    uint64_t routeSearches = 0;
    double routeMeanUs = 0;
    size_t rivalBoatsFirstYear = 0;
    size_t rivalBoatsLastYear = 0;
    double rivalBoatsPerYear = 0;
    long maxRssKb = 0;
    GameSummary summary;
};

// Each phase's frames run through a function of their own, so a profiler can count one
// phase apart: `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TeardownFrame*'`
// gives the instructions of all the teardown's frames.
[[gnu::noinline]] void SetUpFrame(HeadlessGame& game) { game.RunFrames(1); }
// The three bodies are alike and differ in name alone; the name is what the profiler's pattern
// matches, so inlining would lose the distinction.
[[gnu::noinline]] void PlayFrame(HeadlessGame& game) { game.RunFrames(1); }
[[gnu::noinline]] void TeardownFrame(HeadlessGame& game) { game.RunFrames(1); }

// Mean time of a fresh shortest-route search between random pairs of the world's lands.
double RouteSearchMeanUs(int32_t homeLandId)
{
    // The ids are copied to a vector because a random pick needs an index, and ids need not run
    // without gaps.
    std::vector<int32_t> ids;
    for (const auto& [id, info] : Data::StaticData::LandMgr().AllLand())
        ids.push_back(id);
    if (ids.empty())
        return 0;
    auto graph = Logic::Land::LandLogic::MakeRouteGraph();
    // A fixed seed draws the same sequence on each run, so means from the same world can be
    // compared.
    Engine::Random random(7);
    size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRouteQueries; ++i) {
        const int32_t from = ids[random.Below(static_cast<uint32_t>(ids.size()))];
        const int32_t to = ids[random.Below(static_cast<uint32_t>(ids.size()))];
        // Searches that find no route add 0 here but still count in the mean. The sum exists to be
        // handed to DoNotOptimize, which keeps the compiler from dropping searches whose results
        // go unused.
        found += graph.SearchPath(from, to, homeLandId).has_value();
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(found);
    // Nanoseconds over 2,000 queries, then to microseconds: 50,000,000 ns in all gives 25 us a
    // search. The random draws are inside the timed span too.
    return static_cast<double>(ns) / kRouteQueries / 1000.0;
}

Figures PlayMeasuredGame(const GameSetup& setup)
{
    Figures f;
    HeadlessGame game(kFps);
    ScriptedPlayer player(kActEvery);
    game.SetPlayer(&player);
    // StartGame answers with an error text, empty on success.
    if (!game.StartGame(setup).empty())
        return f;
    std::vector<int64_t> frameNs;
    // Room for the longest possible run, so the list never reallocates inside the span measured
    // for CPU time.
    frameNs.reserve(static_cast<size_t>(game.FrameBudget()));
    std::vector<size_t> rivalBoats;
    // Starts from the calendar's first year, so the first change of year seen below marks the end
    // of the first year, not its beginning.
    int lastYear = Logic::Time::TimeLogic::s_StartDateTime.Year();
    // The clock and both route counters are running totals, so their values are noted here and
    // subtracted after the loop.
    const int64_t cpuStart = CpuNs();
    const uint64_t searchesStart = Logic::Land::LandLogic::SearchCount();
    const uint64_t lookupsStart = Logic::Land::LandLogic::RouteLookupCount();
    // The frame budget bounds the loop, so a game that never gets back to the home screen still
    // ends.
    for (int64_t i = 0; i < game.FrameBudget(); ++i) {
        // The phase is read before the frame runs, so a frame that moves the game to the next
        // phase is charged to the one it began in. Home counts as set-up: the loop stops as soon
        // as the game is back there, before another Home frame is run.
        const GamePhase before = game.Phase();
        const bool setUp = before == GamePhase::Home || before == GamePhase::Entering;
        const bool teardown = before == GamePhase::Result || before == GamePhase::Returning;
        const auto t0 = std::chrono::steady_clock::now();
        (setUp ? SetUpFrame : teardown ? TeardownFrame : PlayFrame)(game);
        const auto t1 = std::chrono::steady_clock::now();
        const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
        frameNs.push_back(ns);
        f.framesOverBudget += ns > kFrameBudgetNs;
        // Makes the same choice as the call above, so each phase's maximum covers just the frames
        // run through its own function.
        double& slowest = setUp ? f.setUpMaxUs : teardown ? f.teardownMaxUs : f.playMaxUs;
        slowest = std::max(slowest, static_cast<double>(ns) / 1000.0);
        if (game.Phase() == GamePhase::Playing) {
            const int year = Logic::Time::TimeLogic::CurTime().Year();
            // One sample at each change of year, taken after the frame's timing has ended, so
            // counting the boats does not lengthen any frame time.
            if (year != lastYear) {
                rivalBoats.push_back(CountRivalBoats());
                lastYear = year;
            }
        }
        // Home alone is not enough to stop, since the game also passes through it at the start; a
        // summary shows that a game has been finished.
        if (game.Phase() == GamePhase::Home && game.LastSummary())
            break;
    }
    // Read before RouteSearchMeanUs runs below, or its 2,000 extra searches would be added to the
    // game's CPU time.
    f.cpuSeconds = static_cast<double>(CpuNs() - cpuStart) / 1e9;
    f.routeSearches = Logic::Land::LandLogic::SearchCount() - searchesStart;
    f.routeLookups = Logic::Land::LandLogic::RouteLookupCount() - lookupsStart;
    f.frames = static_cast<int64_t>(frameNs.size());
    // 912 is the length of a full game, not a count of months played, so the figure holds for a
    // game that ran to its end: 4 CPU seconds give 228 months per second.
    f.monthsPerCpuSecond = f.cpuSeconds > 0 ? 912.0 / f.cpuSeconds : 0;
    f.p50Us = Percentile(frameNs, 0.50) / 1000.0;
    f.p99Us = Percentile(frameNs, 0.99) / 1000.0;
    // On an empty list max_element returns the end iterator, which must not be dereferenced.
    f.maxUs = frameNs.empty() ? 0 : static_cast<double>(*std::max_element(frameNs.begin(), frameNs.end())) / 1000.0;
    f.peakTimers = game.PeakTimersInUse();
    f.timersCreated = Logic::Time::TimeLogic::TimersCreated();
    f.voyages = game.Map().Sails();
    f.routeMeanUs = RouteSearchMeanUs(setup.countryId);
    if (!rivalBoats.empty()) {
        f.rivalBoatsFirstYear = rivalBoats.front();
        f.rivalBoatsLastYear = rivalBoats.back();
        // The growth is spread over the gaps between samples: 10, 16 and 40 boats give (40 - 10) /
        // 2 = 15 a year. Converting before subtracting matters, as unsigned counts would wrap when
        // the fleet shrinks. A single sample has no gap and gives 0.
        f.rivalBoatsPerYear = rivalBoats.size() > 1 ? (static_cast<double>(rivalBoats.back()) -
                                                      static_cast<double>(rivalBoats.front())) /
                                                         static_cast<double>(rivalBoats.size() - 1)
                                                   : 0;
    }
    f.maxRssKb = MaxRssKb();
    // If the budget ran out before the game ended there may be no summary, and the default one
    // stays.
    if (game.LastSummary())
        f.summary = *game.LastSummary();
    return f;
}

void Report(benchmark::State& state, const char* world, const GameSetup& setup, const Figures& f)
{
    state.counters["frames"] = static_cast<double>(f.frames);
    state.counters["cpu_s"] = f.cpuSeconds;
    state.counters["months_per_cpu_s"] = f.monthsPerCpuSecond;
    state.counters["frame_p50_us"] = f.p50Us;
    state.counters["frame_p99_us"] = f.p99Us;
    state.counters["frame_max_us"] = f.maxUs;
    state.counters["set_up_max_us"] = f.setUpMaxUs;
    state.counters["teardown_max_us"] = f.teardownMaxUs;
    // The limit is written into this name and into the printed text below, so both must follow a
    // change of kFrameBudgetNs.
    state.counters["frames_over_16_7ms"] = static_cast<double>(f.framesOverBudget);
    state.counters["peak_timers"] = static_cast<double>(f.peakTimers);
    state.counters["voyages"] = static_cast<double>(f.voyages);
    state.counters["route_lookups"] = static_cast<double>(f.routeLookups);
    state.counters["route_searches"] = static_cast<double>(f.routeSearches);
    state.counters["route_mean_us"] = f.routeMeanUs;
    state.counters["rival_boats_per_year"] = f.rivalBoatsPerYear;
    state.counters["max_rss_mb"] = static_cast<double>(f.maxRssKb) / 1024.0;
    std::printf("\n%s: %zu lands, %zu regime rows, country %d, mode %d, seed %llu, %d fps, a turn every %d frames\n",
                world, Data::StaticData::LandMgr().AllLand().Size(),
                Data::StaticData::RegimeMgr().GetAllRegimeList().size(), setup.countryId, setup.modeId,
                static_cast<unsigned long long>(setup.seed), kFps, kActEvery);
    std::printf("  frames %lld, CPU %.3f s for the game, %.0f game months per CPU second\n",
                static_cast<long long>(f.frames), f.cpuSeconds, f.monthsPerCpuSecond);
    std::printf("  frame time p50 %.1f us, p99 %.1f us, max %.1f us; slowest of the set-up %.1f us, of the game %.1f us, "
                "of the teardown %.1f us; %lld frames over 16.7 ms\n",
                f.p50Us, f.p99Us, f.maxUs, f.setUpMaxUs, f.playMaxUs, f.teardownMaxUs,
                static_cast<long long>(f.framesOverBudget));
    std::printf("  timers in use at most %zu (pool of %zu)\n", f.peakTimers, f.timersCreated);
    std::printf("  voyages %lld, routes asked for %llu, searched %llu; a fresh route search takes %.1f us on average "
                "(%d random pairs)\n",
                static_cast<long long>(f.voyages), static_cast<unsigned long long>(f.routeLookups),
                static_cast<unsigned long long>(f.routeSearches), f.routeMeanUs, kRouteQueries);
    std::printf("  rival boats %zu after the first year, %zu after the last, %+.1f a year\n", f.rivalBoatsFirstYear,
                f.rivalBoatsLastYear, f.rivalBoatsPerYear);
    std::printf("  max RSS %.1f MB\n", static_cast<double>(f.maxRssKb) / 1024.0);
    std::printf("  end: %s\n\n", FormatSummary(f.summary).c_str());
    // Redirected output may be held in a buffer; flushing puts this block out before the next
    // benchmark starts.
    std::fflush(stdout);
}

} // namespace

static void BM_WholeGameDefaultWorld(benchmark::State& state)
{
    Quiet();
    // LoadWorld returns a text that is empty on success. On failure the benchmark is marked as
    // failed and returns before the world is used.
    if (const auto missing = LoadWorld(ResDir()); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    // First starting country, first mode and seed 1, so each run plays the same set-up. front()
    // needs both lists to have at least one entry.
    const GameSetup setup{Data::StaticData::InitialMgr().GetInitials().front()->LandId(),
                          Data::StaticData::ModeMgr().AllModeList().front()->ModeId(), 1};
    Figures figures;
    // Loading and reporting stay outside this loop, so the library times the game and the figures
    // worked out after it.
    for (auto _ : state)
        figures = PlayMeasuredGame(setup);
    Report(state, "default world", setup, figures);
    // The world lives in shared static data, so it is released before another benchmark loads its
    // own.
    UnloadWorld();
}
// Without a fixed count the library would repeat the whole game until it had gathered enough time.
BENCHMARK(BM_WholeGameDefaultWorld)->Iterations(1)->Unit(benchmark::kSecond);

static void BM_WholeGameStressWorld(benchmark::State& state)
{
    Quiet();
    if (const auto error = LoadStressWorld(ResDir(), StressWorldShape{}); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Takes the last mode of the list, where the default world takes the first.
    const GameSetup setup{Data::StaticData::InitialMgr().GetInitials().front()->LandId(),
                          Data::StaticData::ModeMgr().AllModeList().back()->ModeId(), 1};
    Figures figures;
    for (auto _ : state)
        figures = PlayMeasuredGame(setup);
    Report(state, "stress world", setup, figures);
    UnloadWorld();
}
BENCHMARK(BM_WholeGameStressWorld)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();

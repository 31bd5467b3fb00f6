// vexo-sim: whole games without a screen, played on the manual clock by the scripted player.
// Per game it prints one line of figures and the hash of the state at the game's end.
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StateHash.h"
#include "AutoPlay/StressWorld.h"
#include "AutoPlay/WorldLoader.h"
#include "Common/GameFunc.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"
#include "ReplayRun.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <optional>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::AutoPlay;

namespace {

struct Options {
    std::string res;
    uint64_t seed = 1;
    std::optional<int32_t> country;
    std::optional<int32_t> mode;
    int games = 1;
    int fps = 60;
    int actEvery = 30;
    bool quiet = false;
    bool traceYears = false;
    std::string replay;
    // A stress world grown from the one under --res when lands is above 0.
    StressWorldShape stress{0, 0, 0, 0, 1, 0};
};

std::string GameLine(int index, const GameSetup& setup, HeadlessGame& game, const ScriptedPlayer& player)
{
    const auto& summary = *game.LastSummary();
    const auto& shown = game.Windows().Shown();
    const auto& done = player.Done();
    return fmt::format("game {} country={} mode={} seed={} frames={} {} dialogues={} battle_tips={} wins={} losses={} "
                       "trade_orders={} explore_orders={} guard_orders={} works={} tasks={} research={} boats_ordered={} cannons={} "
                       "battles_started={} adverts={} sold={} cancels={} research_paused={} timers_after={}",
                       index, setup.countryId, setup.modeId, setup.seed, game.GameFrame(), FormatSummary(summary),
                       shown.dialogues, shown.fightTips, shown.fightWins, shown.fightLosses, done.tradeOrders,
                       done.exploreOrders, done.guardOrders, done.worksStarted, done.tasksQueued, done.researchStarted,
                       done.boatsOrdered, done.cannonsBought, done.battlesStarted, done.adverts, done.boatsSold,
                       done.cancels, done.researchPaused,
                       Logic::Time::TimeLogic::TimersInUse());
}

// Plays the chosen game to the end; with a trace, one line at each new game year.
bool PlayGame(HeadlessGame& game, bool traceYears)
{
    if (!traceYears)
        return game.PlayToEnd(game.FrameBudget());
    int year = Logic::Time::TimeLogic::s_StartDateTime.Year();
    for (int64_t i = 0; i < game.FrameBudget(); ++i) {
        game.RunFrames(1);
        if (game.Phase() == GamePhase::Home && game.LastSummary())
            return true;
        if (game.Phase() == GamePhase::Playing && Logic::Time::TimeLogic::CurTime().Year() != year) {
            year = Logic::Time::TimeLogic::CurTime().Year();
            std::printf("year %d frame %lld timers=%zu %s\n", year, static_cast<long long>(game.GameFrame()),
                        Logic::Time::TimeLogic::TimersInUse(), FormatSummary(CaptureGameSummary()).c_str());
            std::fflush(stdout);
        }
    }
    return false;
}

int Run(const Options& options)
{
    const std::string missing =
        options.stress.lands > 0 ? LoadStressWorld(options.res, options.stress) : LoadWorld(options.res);
    if (!missing.empty()) {
        std::fprintf(stderr, "vexo-sim: %s\n", missing.c_str());
        return 2;
    }
    GameSetup setup;
    setup.countryId = options.country ? *options.country : Data::StaticData::InitialMgr().GetInitials().front()->LandId();
    setup.modeId = options.mode ? *options.mode : Data::StaticData::ModeMgr().AllModeList().front()->ModeId();
    HeadlessGame game(options.fps);
    ScriptedPlayer player(options.actEvery);
    game.SetPlayer(&player);
    for (int k = 0; k < options.games; ++k) {
        setup.seed = options.seed + static_cast<uint64_t>(k);
        if (const std::string refused = game.StartGame(setup); !refused.empty()) {
            std::fprintf(stderr, "vexo-sim: %s\n", refused.c_str());
            return 2;
        }
        if (!PlayGame(game, options.traceYears)) {
            std::fprintf(stderr, "vexo-sim: game %d did not end within %lld frames\n", k + 1,
                         static_cast<long long>(game.FrameBudget()));
            return 1;
        }
        std::printf("%s\nHASH %s\n", GameLine(k + 1, setup, game, player).c_str(),
                    StateHash::ToText(game.LastSummary()->hash).c_str());
        std::fflush(stdout);
    }
    UnloadWorld();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"vexo-sim " VEXO_VERSION ": whole games without a screen, played by a scripted player"};
    Options options;
    app.add_option("--res", options.res, "resource folder (default: Res_Android in the build tree beside the program)");
    app.add_option("--seed", options.seed, "seed of the first game; game k is played with seed + k - 1");
    app.add_option("--country", options.country, "country: its starting land id (default: the first country)");
    app.add_option("--mode", options.mode, "game mode id (default: the first mode)");
    app.add_option("--games", options.games, "games to play one after another")->check(CLI::Range(1, 10000));
    app.add_option("--fps", options.fps, "frames per second of the manual clock")->check(CLI::Range(1, 1000));
    app.add_option("--act-every", options.actEvery, "frames between the player's turns")->check(CLI::Range(1, 100000));
    app.add_flag("--quiet", options.quiet, "no log lines, only the results");
    app.add_flag("--trace-years", options.traceYears, "a line of figures at every new game year");
    // Bounded well above what the benchmarks play (2,000 lands, 100 regimes, 25 %, 5,000
    // boats), so a typo cannot run for minutes or overflow the growth.
    app.add_option("--stress-lands", options.stress.lands, "play a stress world of this many lands grown from --res")
        ->check(CLI::Range(0, 10000));
    app.add_option("--stress-regimes", options.stress.regimes, "rival regimes of the stress world")
        ->check(CLI::Range(0, 500));
    app.add_option("--stress-growth", options.stress.growthPercent, "top of the stress world's growth ranges, in percent")
        ->check(CLI::Range(0, 100));
    app.add_option("--stress-boats", options.stress.startingBoats, "starting fleet of the stress world's first country")
        ->check(CLI::Range(0, 20000));
    app.add_option("--stress-funds-growth", options.stress.fundsGrowthPercent,
                   "top of the stress world's funds and investment growth, in percent (default: as under --res)")
        ->check(CLI::Range(0, 100));
    app.add_option("--replay", options.replay,
                   "play this input log (a saved game, a bug report) on the screens to its end and print the state "
                   "there; the other options are not used");
    CLI11_PARSE(app, argc, argv);

    if (options.res.empty())
        options.res = Common::GameFunc::GetAppDir() + "../Res_Android/";
    if (options.quiet) {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the game's logger
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
    }
    if (!options.replay.empty())
        return Sim::ReplayLog(options.replay, options.res.ends_with('/') ? options.res : options.res + '/');
    return Run(options);
}

// vexo-sim: whole games played on the manual clock by the scripted player, on the seams
// without a screen, or through the real screens on the Null backend (--screens), whose
// order log replays on the seams (--replay-orders); or an input log played on the screens
// (--replay). Per game it prints one line of figures and the
// hash of the state at the game's end.
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/LogReplay.h"
#include "AutoPlay/OrderLog.h"
#include "AutoPlay/ScreensGame.h"
#include "AutoPlay/ScriptedPlayer.h"
#include "AutoPlay/StateHash.h"
#include "AutoPlay/StressWorld.h"
#include "AutoPlay/WorldLoader.h"
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Time/TimeLogic.h"
#include "ReplayRun.h"
#include "Toolkit/Stage.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <optional>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::AutoPlay;

namespace {

// The command line's values with their defaults. An empty path means that the feature is off,
// except for res, which main fills in; an unset country or mode is resolved in Run once the tables
// are loaded.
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
    bool screens = false;
    int width = 1280;
    int height = 720;
    std::string orderLog;
    std::string replayOrders;
    std::string replay;
    // A stress world grown from the one under --res when lands is above 0.
    StressWorldShape stress{0, 0, 0, 0, 1, 0};
};

// The figures every game line has: its setup, frames, the summary and what was shown.
std::string GameHead(int index, const GameSetup& setup, int64_t frames, const GameSummary& summary,
                     const ShownCounts& shown)
{
    return fmt::format("game {} country={} mode={} seed={} frames={} {} dialogues={} battle_tips={} wins={} losses={}",
                       index, setup.countryId, setup.modeId, setup.seed, frames, FormatSummary(summary), shown.dialogues,
                       shown.fightTips, shown.fightWins, shown.fightLosses);
}

std::string PlayerFigures(const ScriptedPlayer& player)
{
    const auto& done = player.Done();
    return fmt::format("trade_orders={} explore_orders={} guard_orders={} works={} tasks={} research={} boats_ordered={} "
                       "cannons={} battles_started={} adverts={} sold={} cancels={} research_paused={}",
                       done.tradeOrders, done.exploreOrders, done.guardOrders, done.worksStarted, done.tasksQueued,
                       done.researchStarted, done.boatsOrdered, done.cannonsBought, done.battlesStarted, done.adverts,
                       done.boatsSold, done.cancels, done.researchPaused);
}

void PrintGame(const std::string& line, const GameSummary& summary)
{
    // The timer count is read here, after the game has ended and before the next one starts, so it
    // shows what the finished game left in use.
    std::printf("%s timers_after=%zu\nHASH %s\n", line.c_str(), Logic::Time::TimeLogic::TimersInUse(),
                StateHash::ToText(summary.hash).c_str());
    // Pushes each result out at once: a piped stdout is buffered, and a long run would otherwise
    // show nothing until much later.
    std::fflush(stdout);
}

// Plays the chosen game to the end; with a trace, one line at each new game year.
bool PlayGame(HeadlessGame& game, bool traceYears)
{
    if (!traceYears)
        return game.PlayToEnd(game.FrameBudget());
    // Starting from the start date's year means that the first line appears when the second game
    // year begins.
    int year = Logic::Time::TimeLogic::s_StartDateTime.Year();
    // Steps single frames to catch the frame where the year turns, and gives up after the game's
    // frame budget.
    for (int64_t i = 0; i < game.FrameBudget(); ++i) {
        game.RunFrames(1);
        // Tested before the year, so a game that ends on a frame where the year turns prints no
        // year line for it.
        if (game.Ended())
            return true;
        // The calendar is compared only while a game is being played, so frames of other phases
        // print nothing.
        if (game.Phase() == GamePhase::Playing && Logic::Time::TimeLogic::CurTime().Year() != year) {
            year = Logic::Time::TimeLogic::CurTime().Year();
            std::printf("year %d frame %lld timers=%zu %s\n", year, static_cast<long long>(game.GameFrame()),
                        Logic::Time::TimeLogic::TimersInUse(), StateHash::ToText(CaptureGameSummary().hash).c_str());
            std::fflush(stdout);
        }
    }
    return false;
}

// Exit code 1 marks a game that started but used up its frames; Refused gives 2 for what could not
// start.
int GameDidNotEnd(int k, int64_t budget)
{
    std::fprintf(stderr, "vexo-sim: game %d did not end within %lld frames\n", k, static_cast<long long>(budget));
    return 1;
}

int Refused(const std::string& why)
{
    std::fprintf(stderr, "vexo-sim: %s\n", why.c_str());
    return 2;
}

// Plays the games in a row on one HeadlessGame with one player, and stops at the first that is
// refused or does not end. The setup is taken by value because its seed is rewritten for each
// game.
int RunSeams(const Options& options, GameSetup setup)
{
    HeadlessGame game(options.fps);
    ScriptedPlayer player(options.actEvery);
    game.SetPlayer(&player);
    for (int k = 1; k <= options.games; ++k) {
        // Game 1 uses the given seed itself: with --seed 7 and --games 3 the seeds are 7, 8 and 9,
        // so game 3 can be repeated alone with --seed 9.
        setup.seed = options.seed + static_cast<uint64_t>(k - 1);
        if (const std::string refused = game.StartGame(setup); !refused.empty())
            return Refused(refused);
        if (!PlayGame(game, options.traceYears))
            return GameDidNotEnd(k, game.FrameBudget());
        // Dereferenced without a test, which relies on PlayGame having returned true: the game has
        // ended and left its summary.
        const auto& summary = *game.LastSummary();
        PrintGame(GameHead(k, setup, game.GameFrame(), summary, game.Windows().Shown()) + " " + PlayerFigures(player),
                  summary);
    }
    return 0;
}

// The same series of games as RunSeams, but through the screens on a stage with headless fonts.
// Failures are kept in code instead of being returned at once, so the recorder check, the order
// log and the clock's removal below still happen.
int RunScreens(const Options& options, GameSetup setup)
{
    Engine::ManualClock clock(options.fps);
    // Installed before the stage and the game are built; the scope below destroys both before the
    // clock is taken away again.
    Engine::SetClock(&clock);
    Backend::NullFontMetrics fonts;
    int code = 0;
    {
        Toolkit::Stage stage(fonts, {static_cast<float>(options.width), static_cast<float>(options.height)});
        ScreensGame game(stage, clock, options.res);
        ScriptedPlayer player(options.actEvery);
        game.SetPlayer(&player);
        for (int k = 1; k <= options.games && code == 0; ++k) {
            setup.seed = options.seed + static_cast<uint64_t>(k - 1);
            if (const std::string refused = game.StartGame(setup); !refused.empty()) {
                code = Refused(refused);
                // Leaves only the loop: the orders logged up to here can still be saved, which
                // helps in examining the game that failed.
                break;
            }
            if (!game.PlayToEnd(game.FrameBudget())) {
                code = GameDidNotEnd(k, game.FrameBudget());
                break;
            }
            const auto& summary = *game.LastSummary();
            PrintGame(GameHead(k, setup, game.GameFrame(), summary, game.Shown()) + " " + PlayerFigures(player) +
                          fmt::format(" misses={}", game.Hands().Misses()),
                      summary);
        }
        if (game.Recorder().Unplaced() > 0) {
            std::fprintf(stderr, "vexo-sim: %d pauses or resumes came where no replay can put them\n",
                         game.Recorder().Unplaced());
            // The first failure decides: a refused game stays 2 even if this check or the saving
            // of the log fails as well.
            code = code == 0 ? 1 : code;
        }
        std::string error;
        if (!options.orderLog.empty() && !game.Log().Save(options.orderLog, error)) {
            std::fprintf(stderr, "vexo-sim: %s\n", error.c_str());
            code = code == 0 ? 1 : code;
        }
    }
    // Must come before the return, since the clock dies with this function.
    Engine::SetClock(nullptr);
    return code;
}

// Feeds a saved order log to a headless game in place of a player. Speed and setups come from the
// log, so --fps, --seed, --country and --mode have no effect here. It returns 0 only if the whole
// log was used without a divergence.
int RunReplay(const Options& options)
{
    std::string error;
    auto log = OrderLog::Load(options.replayOrders, error);
    if (!log)
        return Refused(error);
    LogReplay replay(*log);
    HeadlessGame game(log->Fps(), &replay);
    int k = 0;
    // The run begins outside a game, so the first home frames must not look like a return from
    // one.
    bool wasHome = true;
    // A bound for a replay that gets stuck: the log's last frame plus one game's budget, which
    // leaves the last game room to finish after its final order.
    const int64_t end = replay.LastFrame() + game.FrameBudget();
    // Both conditions are needed: the log may be used up while its last game is still running, and
    // home is also reached between games.
    while (game.Frame() < end && !(replay.Done() && game.Phase() == GamePhase::Home)) {
        game.RunFrames(1);
        const bool home = game.Phase() == GamePhase::Home;
        // Fires on the single frame where a game gives way to home. With home running true, false,
        // false, true over four frames, one line is printed, on the fourth; staying home prints no
        // second one.
        if (home && !wasHome && game.LastSummary()) {
            const auto& summary = *game.LastSummary();
            PrintGame(GameHead(++k, replay.Setup(), game.GameFrame(), summary, game.Windows().Shown()), summary);
        }
        wasHome = home;
    }
    // A divergence is only reported here; the loop above does not test for it, so the later games'
    // lines are still printed.
    if (!replay.Divergence().empty())
        std::fprintf(stderr, "vexo-sim: %s\n", replay.Divergence().c_str());
    if (!replay.Done())
        std::fprintf(stderr, "vexo-sim: the replay ran out of frames before the order log's end\n");
    return replay.Divergence().empty() && replay.Done() ? 0 : 1;
}

// Loads the world, picks the way of playing and unloads the world again. Loading must come first,
// as the default country and mode are read from the loaded tables.
int Run(const Options& options)
{
    // Both loaders return an empty text on success and otherwise the reason, which ends the run
    // with 2.
    const std::string missing =
        options.stress.lands > 0 ? LoadStressWorld(options.res, options.stress) : LoadWorld(options.res);
    if (!missing.empty())
        return Refused(missing);
    int code = 0;
    // An order log brings its own setups, so no default country or mode is looked up for it.
    if (!options.replayOrders.empty()) {
        code = RunReplay(options);
    } else {
        GameSetup setup;
        // The default takes the first entry, so the loaded table must hold at least one country;
        // the next line asks the same of the modes.
        setup.countryId = options.country ? *options.country : Data::StaticData::InitialMgr().GetInitials().front()->LandId();
        setup.modeId = options.mode ? *options.mode : Data::StaticData::ModeMgr().AllModeList().front()->ModeId();
        code = options.screens ? RunScreens(options, setup) : RunSeams(options, setup);
    }
    UnloadWorld();
    return code;
}

} // namespace

// Declares and parses the options, completes those that depend on others, then starts either an
// input log replay or a series of games. A bad option ends in the parse macro, before any data is
// loaded.
int main(int argc, char** argv)
{
    CLI::App app{"vexo-sim " VEXO_VERSION ": whole games played by a scripted player, on the seams or through the screens"};
    Options options;
    // Kept as text because the option is one word; it is split into width and height after
    // parsing.
    std::string window = "1280x720";
    app.add_option("--res", options.res, "resource folder (default: Res_Android in the build tree beside the program)");
    app.add_option("--seed", options.seed, "seed of the first game; game k is played with seed + k - 1");
    app.add_option("--country", options.country, "country: its starting land id (default: the first country)");
    app.add_option("--mode", options.mode, "game mode id (default: the first mode)");
    app.add_option("--games", options.games, "games to play one after another")->check(CLI::Range(1, 10000));
    app.add_option("--fps", options.fps, "frames per second of the manual clock")->check(CLI::Range(1, 1000));
    app.add_option("--act-every", options.actEvery, "frames between the player's turns")->check(CLI::Range(1, 100000));
    app.add_flag("--quiet", options.quiet, "no log lines, only the results");
    app.add_flag("--trace-years", options.traceYears, "a line of figures at every new game year");
    auto* screens = app.add_flag("--screens", options.screens,
                                 "play through the real screens on the Null backend, every order a click");
    app.add_option("--window", window, "screen size WxH of --screens")
        ->needs(screens)
        ->check([](const std::string& s) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            // The fourth conversion catches trailing text: "1280x720" converts 3 items and passes,
            // "1280x720p" converts 4 and fails. "1280*720" also converts 3, but the separator test
            // refuses it.
            bool ok = std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 320 &&
                      w <= 7680 && h >= 240 && h <= 4320;
            // For the parser an empty string means a valid value; other text is shown as the
            // error.
            return ok ? std::string() : std::string("WxH with W from 320 to 7680 and H from 240 to 4320");
        });
    app.add_option("--order-log", options.orderLog, "with --screens: write the games' order log to this file")
        ->needs(screens);
    // The exclusion works both ways: a log is either recorded with --screens or replayed, not both
    // in one run.
    auto* replayOrders = app.add_option("--replay-orders", options.replayOrders,
                                        "replay an order log of --screens on the seams (its fps; no player)")
                             ->excludes(screens);
    // Bounded well above what the benchmarks play (2,000 lands, 100 regimes, 25 %, 5,000
    // boats), so a typo cannot run for minutes or overflow the growth.
    app.add_option("--stress-lands", options.stress.lands, "play a stress world of this many lands grown from --res")
                      ->check(CLI::Range(0, 10000))
                      ->excludes(screens)
                      ->excludes(replayOrders);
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

    // The result needs no test: the text is either the default or has passed the check above.
    std::sscanf(window.c_str(), "%dx%d", &options.width, &options.height);
    // Resolved from the program's own folder, so the default does not depend on the directory the
    // program is started from.
    if (options.res.empty())
        options.res = Common::GameFunc::GetAppDir() + "../Res_Android/";
    if (options.quiet) {
        // This order matters: the lookup by name on the next line finds the logger only once it
        // exists, and switching it off then silences errors too.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the game's logger
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
    }
    // Tested before Run, so an input log wins over --replay-orders and the game options. The
    // folder is handed over with a closing slash, as the default has: "res" becomes "res/".
    if (!options.replay.empty())
        return Sim::ReplayLog(options.replay, options.res.ends_with('/') ? options.res : options.res + '/');
    return Run(options);
}

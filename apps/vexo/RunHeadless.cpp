/*
 * Runs a game against the Null backend in a fixed order: the script, then the random events, then
 * plain frames up to the limit, and last the state line. Failures of the script and of the random
 * events are summed, and a sum other than zero makes the exit code 1.
 */
#include "Backend/Null/NullAudio.h"
#include "Backend/Null/NullBackend.h"
#include "DriverScript.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Run.h"

#include <fmt/core.h>

namespace Kestrola::Vexo::App {

int RunHeadless(const Options& options)
{
    std::optional<DriverScript> script;
    if (!options.script.empty() && !(script = DriverScript::Load(options.script)))
        return 1;
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    Backend::NullFontMetrics fonts;
    Backend::NullRenderer renderer;
    Backend::NullAudio audio;
    int failed = 0;
    {
        // The inner scope destroys the driver and then the session while the clock, fonts,
        // renderer and audio they were given still exist, and before the global clock is unset.
        Replay::Session session(clock, SessionConfig(options, fonts, &audio, false));
        GameDriver driver(session.Current().Loop(), clock);
        driver.SetRenderer(&renderer);
        // 继续航行 replaces the run with the saved game's; the script goes on in it.
        driver.SetPresenter([&] {
            if (session.AfterFrame())
                driver.UseLoop(session.Current().Loop());
        });
        if (script)
            failed = script->Run(driver, {}, [](const std::string& line) { fmt::print("{}\n", line); });
        if (options.monkey > 0)
            failed += RunMonkey(driver, options);
        if (!options.shot.empty())
            Engine::Log::Warning("--shot {} skipped: a headless run has no pixels", options.shot);
        // Frames already run count towards the limit: with --frames 600 and 450 run by the script
        // and random events, 150 are asked for here.
        driver.RunFrames(options.frames - driver.Loop().FrameCount());
        PrintState(driver.Loop().FrameCount());
    }
    Engine::SetClock(nullptr);
    return failed == 0 ? 0 : 1;
}

} // namespace Kestrola::Vexo::App

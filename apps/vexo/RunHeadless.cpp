#include "Backend/Null/NullAudio.h"
#include "Backend/Null/NullBackend.h"
#include "DriverScript.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Run.h"
#include "Toolkit/Stage.h"
#include "UI/Sound/GameSound.h"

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
        Toolkit::Stage stage(fonts, {static_cast<float>(options.width), static_cast<float>(options.height)});
        UI::Sound::GameSound sound(stage, audio, UseUserFolder(options, false));
        MainLoop loop(stage);
        GameDriver driver(loop, clock);
        driver.SetRenderer(&renderer);
        if (script)
            failed = script->Run(driver, {}, [](const std::string& line) { fmt::print("{}\n", line); });
        if (options.monkey > 0)
            failed += RunMonkey(driver, options);
        if (!options.shot.empty())
            Engine::Log::Warning("--shot {} skipped: a headless run has no pixels", options.shot);
        driver.RunFrames(options.frames - loop.FrameCount());
        loop.Quit();
    }
    Engine::SetClock(nullptr);
    return failed == 0 ? 0 : 1;
}

} // namespace Kestrola::Vexo::App

#include "Run.h"

#include "Engine/Log.h"

#ifdef VEXO_HAS_SDL
#include "Backend/Null/NullAudio.h"
#include "Backend/Sdl/DrawList.h"
#include "Backend/Sdl/SdlAudio.h"
#include "Backend/Sdl/SdlBrowser.h"
#include "Backend/Sdl/SdlWindow.h"
#include "DriverScript.h"
#include "Engine/Browser.h"
#include "Engine/Clock.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Toolkit/Stage.h"
#include "UI/Sound/GameSound.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>
#endif

namespace Kestrola::Vexo::App {

#ifdef VEXO_HAS_SDL

namespace {

// Holds the real-time loop to 60 frames a second; after a long stall it starts afresh
// instead of racing to catch up.
class FramePacer {
public:
    void Wait()
    {
        using Clock = std::chrono::steady_clock;
        constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
        auto now = Clock::now();
        if (m_Next == Clock::time_point{} || now - m_Next > 4 * kFrame)
            m_Next = now;
        m_Next += kFrame;
        if (m_Next > now)
            std::this_thread::sleep_until(m_Next);
    }

private:
    std::chrono::steady_clock::time_point m_Next{};
};

// A frame's draw calls are taken first and drawn on the window only when they differ from
// what it shows (or it was uncovered, or an image waited for its raster); what they begin
// with as the last frame did is copied from the pixels kept of it.
class FrameRecorder {
public:
    Toolkit::IRenderer* Calls() { return &m_Next; }
    void Present(Backend::SdlWindow& window)
    {
        auto& renderer = window.Renderer();
        if (window.TakeRedraw() || renderer.DrewStandIns() || m_Shown.Empty() || !(m_Next == m_Shown)) {
            renderer.DrawFrame(m_Next, m_Shown);
            window.Present();
            std::swap(m_Shown, m_Next);
        }
        m_Next.Reset();
    }

private:
    Backend::DrawList m_Shown, m_Next;
};

GlobalRes::Fields SceneResources(Backend::SdlWindow& window)
{
    GlobalRes::Fields fields = GlobalRes::SeaScene();
    // The one CJK font carries the Latin letters too.
    fields.m_CNFont = window.Fonts().Path();
    fields.m_EnFont = fields.m_CNFont;
    return fields;
}

int RunScripted(const Options& options, const DriverScript& script, Backend::SdlWindow& window, Toolkit::Stage& stage)
{
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    int failed = 0;
    bool open = true;
    {
        // A script plays as fast as it can: heard, it would be noise.
        Backend::NullAudio audio;
        UI::Sound::GameSound sound(stage, audio, UseUserFolder(options, false));
        MainLoop loop(stage, SceneResources(window));
        GameDriver driver(loop, clock);
        FrameRecorder frames;
        driver.SetRenderer(frames.Calls());
        std::vector<Engine::InputEvent> ignored;
        driver.SetPresenter([&] {
            frames.Present(window);
            // The script is the only player; the window's own input is dropped.
            open = window.PollEvents(ignored) && open;
            ignored.clear();
            stage.SetScreenSize(window.Size());
        });
        // Drawn afresh before reading, as a presented frame may be gone.
        auto shot = [&](const std::string& path) {
            loop.Render(window.Renderer());
            return window.SaveScreenshot(path);
        };
        failed = script.Run(
            driver, [&](const std::string& name) { return shot(ShotPath(options.shot, name)); },
            [](const std::string& line) { fmt::print("{}\n", line); });
        if (!options.shot.empty() && !shot(options.shot))
            ++failed;
        while (open && loop.FrameCount() < options.frames)
            driver.RunFrames(1);
        loop.Quit();
    }
    Engine::SetClock(nullptr);
    return failed == 0 ? 0 : 1;
}

int RunRealTime(const Options& options, Backend::SdlWindow& window, Toolkit::Stage& stage)
{
    Backend::SdlAudio audio;
    UI::Sound::GameSound sound(stage, audio, UseUserFolder(options, true));
    MainLoop loop(stage, SceneResources(window));
    FramePacer pacer;
    FrameRecorder frames;
    std::vector<Engine::InputEvent> events;
    while (window.PollEvents(events) && (options.frames == 0 || loop.FrameCount() < options.frames)) {
        stage.SetScreenSize(window.Size());
        loop.RunFrame(events, frames.Calls());
        events.clear();
        frames.Present(window);
        pacer.Wait();
    }
    int code = 0;
    if (!options.shot.empty()) {
        loop.Render(window.Renderer());
        code = window.SaveScreenshot(options.shot) ? 0 : 1;
    }
    loop.Quit();
    return code;
}

} // namespace

int RunWindow(const Options& options)
{
    std::optional<DriverScript> script;
    if (!options.script.empty() && !(script = DriverScript::Load(options.script)))
        return 1;
    Backend::SdlWindow window;
    if (!window.Open("Vexo", options.width, options.height))
        return 1;
    Toolkit::Stage stage(window.Fonts(), window.Size());
    // A script plays alone: it opens no browser.
    if (!script)
        Engine::SetUrlOpener(&Backend::SdlOpenUrl);
    return script ? RunScripted(options, *script, window, stage) : RunRealTime(options, window, stage);
}

#else

int RunWindow(const Options&)
{
    Engine::Log::Error("This build has no window (built without SDL); run with --headless");
    return 1;
}

#endif

} // namespace Kestrola::Vexo::App

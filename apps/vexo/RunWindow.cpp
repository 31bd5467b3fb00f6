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
#include "Engine/FixedStep.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "Replay/ReplayFile.h"
#include "Toolkit/Stage.h"
#include "UI/Sound/GameSound.h"
#include "UI/UIBigLoading.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>
#endif

namespace Kestrola::Vexo::App {

#ifdef VEXO_HAS_SDL

namespace {

// Steps a display frame may run after a stall, to catch up; time beyond is let go.
constexpr int kCatchUpSteps = 4;
// The start's frames that may run back to back (ten seconds of game time): a start that
// keeps its cover longer is paced on real time again instead of spinning.
constexpr int64_t kUnpacedStartFrames = 600;

// A frame's draw calls are taken first and drawn on the window only when they differ from
// what it shows (or it was uncovered, an image waited for its raster, or pixels moved with
// the view stand in until drawn afresh); what they begin with as the last frame did is
// copied from the pixels kept of it.
class FrameRecorder {
public:
    Toolkit::IRenderer* Calls() { return &m_Next; }
    void Present(Backend::SdlWindow& window)
    {
        auto& renderer = window.Renderer();
        if (window.TakeRedraw() || renderer.DrewStandIns() || renderer.KeptApproximately() || m_Shown.Empty() ||
            !(m_Next == m_Shown)) {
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

// A session on the window: its fonts, its font for the scene, its drawable size at the start.
Replay::Session::Config WindowSession(const Options& options, Backend::SdlWindow& window, Engine::IAudio* audio,
                                      bool playedByPerson)
{
    auto config = SessionConfig(options, window.Fonts(), audio, playedByPerson);
    config.play.resources = SceneResources(window);
    config.width = static_cast<int>(window.Size().x);
    config.height = static_cast<int>(window.Size().y);
    // The chart's large pictures are kept with the player's data, for the next start.
    if (!config.userFolder.empty())
        window.Renderer().KeepPicturesIn(config.userFolder + "pictures/");
    return config;
}

void SleepUntil(int64_t steadyNs)
{
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(steadyNs)));
}

// The window's size as the game's input when it is not the screen's any more.
void AddResize(Backend::SdlWindow& window, const Toolkit::Stage& stage, std::vector<Engine::InputEvent>& events)
{
    const Toolkit::Vec2 size = window.Size();
    if (size.x >= 1 && size.y >= 1 && (size.x != stage.ScreenSize().x || size.y != stage.ScreenSize().y))
        events.push_back(Engine::ResizeEvent{static_cast<int>(size.x), static_cast<int>(size.y)});
}

int RunScripted(const Options& options, const DriverScript& script, Backend::SdlWindow& window)
{
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    int failed = 0;
    {
        // A script plays as fast as it can: heard, it would be noise.
        Backend::NullAudio audio;
        auto config = WindowSession(options, window, &audio, false);
        Replay::Session session(clock, config);
        GameDriver driver(session.Current().Loop(), clock);
        FrameRecorder frames;
        driver.SetRenderer(frames.Calls());
        std::vector<Engine::InputEvent> ignored;
        bool open = true;
        driver.SetPresenter([&] {
            frames.Present(window);
            // The script is the only player; the window's own input is dropped.
            open = window.PollEvents(ignored) && open;
            ignored.clear();
            session.Current().Stage().SetScreenSize(window.Size());
            if (session.AfterFrame())
                driver.UseLoop(session.Current().Loop());
        });
        // Drawn afresh before reading, as a presented frame may be gone.
        auto shot = [&](const std::string& path) {
            session.Current().Loop().Render(window.Renderer());
            return window.SaveScreenshot(path);
        };
        failed = script.Run(
            driver, [&](const std::string& name) { return shot(ShotPath(options.shot, name)); },
            [](const std::string& line) { fmt::print("{}\n", line); });
        if (!options.shot.empty() && !shot(options.shot))
            ++failed;
        while (open && driver.Loop().FrameCount() < options.frames)
            driver.RunFrames(1);
        PrintState(driver.Loop().FrameCount());
    }
    Engine::SetClock(nullptr);
    return failed == 0 ? 0 : 1;
}

// A person's game: each pass waits for the next step of real time, reads the window's input
// and runs the steps due, every frame whole, then draws once.
int RunRealTime(const Options& options, Backend::SdlWindow& window)
{
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    int code = 0;
    {
        Backend::SdlAudio audio;
        auto config = WindowSession(options, window, &audio, true);
        Replay::Session session(clock, config);
        const Engine::RealClock real;
        Engine::FixedStep step(clock.Fps(), kCatchUpSteps);
        FrameRecorder frames;
        std::vector<Engine::InputEvent> events;
        // The start's frames run back to back while the loading cover hides the game: none
        // of them waits for real time, so the home comes as soon as it is loaded. The cover
        // is drawn at most once a display frame meanwhile.
        bool starting = true;
        const int64_t frameNs = 1'000'000'000 / clock.Fps();
        int64_t drawnNs = real.NowNs() - frameNs;
        bool open = true;
        while (open) {
            const int due = starting ? 1 : step.Due(real.NowNs());
            if (due == 0) {
                SleepUntil(step.NextDueNs());
                continue;
            }
            open = window.PollEvents(events);
            AddResize(window, session.Current().Stage(), events);
            if (open)
                session.RunSteps(due, events, options.frames);
            open = open && !session.QuitAsked();
            events.clear();
            if (starting && (!UI::UIBigLoading::IsShowing() || session.Current().Frame() >= kUnpacedStartFrames)) {
                starting = false;
                step = Engine::FixedStep(clock.Fps(), kCatchUpSteps);
            }
            const int64_t now = real.NowNs();
            if (starting && open && now - drawnNs < frameNs)
                continue;
            drawnNs = now;
            session.Current().Loop().Render(*frames.Calls());
            frames.Present(window);
        }
        if (!options.shot.empty()) {
            session.Current().Loop().Render(window.Renderer());
            code = window.SaveScreenshot(options.shot) ? 0 : 1;
        }
        PrintState(session.Current().Frame());
    }
    Engine::SetClock(nullptr);
    return code;
}

// A log played in the window at its speed, nothing recorded: Space stops and goes on, 1, 2
// and 4 choose the speed (the viewer's keys; the game gets the log's). At the log's end the
// state there is printed and the window stays until it is closed.
int RunReplay(const Options& options, const Replay::InputLog& log, Backend::SdlWindow& window)
{
    Engine::ManualClock clock(log.header.fps);
    Engine::SetClock(&clock);
    int code = 0;
    {
        Backend::SdlAudio audio;
        Replay::Play::Config config;
        config.fonts = &window.Fonts();
        config.resources = SceneResources(window);
        Replay::SameFonts(log.header, window.Fonts());
        Replay::Play play(clock, config, log, false);
        // Heard at the first volume; the log's own volume keys change nothing kept.
        UI::Sound::GameSound sound(play.Stage(), audio, {});
        const Engine::RealClock real;
        Engine::FixedStep step(clock.Fps(), kCatchUpSteps);
        std::vector<Engine::InputEvent> events;
        int speed = options.speed;
        bool paused = false, ended = false;
        // Told to shoot or to stop, it ends with the log (or at that frame).
        const bool quitAtEnd = !options.shot.empty() || options.frames > 0;
        while (window.PollEvents(events) && !(quitAtEnd && (ended || (options.frames > 0 && play.Frame() >= options.frames)))) {
            for (const auto& event : events)
                if (const auto* key = std::get_if<Engine::KeyEvent>(&event); key && key->down) {
                    if (key->key == Engine::Key::Space)
                        paused = !paused;
                    else if (key->key == Engine::Key::Num1 || key->key == Engine::Key::Num2 || key->key == Engine::Key::Num4)
                        speed = key->key == Engine::Key::Num1 ? 1 : key->key == Engine::Key::Num2 ? 2 : 4;
                }
            events.clear();
            const int due = step.Due(real.NowNs());
            if (due == 0) {
                SleepUntil(step.NextDueNs());
                continue;
            }
            int ran = 0;
            for (int i = 0; i < due * speed && !paused && !ended; ++i) {
                if (play.ReplayNext()) {
                    ++ran;
                } else {
                    ended = true;
                    fmt::print("replay {}: the log ends at frame {}\n", options.replay, play.Frame());
                    PrintState(play.Frame());
                    std::fflush(stdout);
                }
            }
            // Stopped, it is drawn again only for a window uncovered or resized.
            if (ran == 0 && !window.TakeRedraw())
                continue;
            window.SetLogicalSize(play.Stage().ScreenSize());
            play.Loop().Render(window.Renderer());
            window.Present();
        }
        if (!options.shot.empty()) {
            window.SetLogicalSize(play.Stage().ScreenSize());
            play.Loop().Render(window.Renderer());
            code = window.SaveScreenshot(options.shot) ? 0 : 1;
        }
        if (!ended)
            PrintState(play.Frame());
    }
    Engine::SetClock(nullptr);
    return code;
}

} // namespace

int RunWindow(const Options& options)
{
    std::optional<DriverScript> script;
    if (!options.script.empty() && !(script = DriverScript::Load(options.script)))
        return 1;
    std::optional<Replay::InputLog> log;
    Options opened = options;
    if (!options.replay.empty()) {
        if (!(log = LoadReplay(options)))
            return 2;
        opened.width = log->header.width;
        opened.height = log->header.height;
    }
    Backend::SdlWindow window;
    if (!window.Open("Vexo", opened.width, opened.height))
        return 1;
    if (log)
        return RunReplay(opened, *log, window);
    // A script plays alone: it opens no browser.
    if (!script)
        Engine::SetUrlOpener(&Backend::SdlOpenUrl);
    return script ? RunScripted(options, *script, window) : RunRealTime(options, window);
}

#else

int RunWindow(const Options&)
{
    Engine::Log::Error("This build has no window (built without SDL); run with --headless");
    return 1;
}

#endif

} // namespace Kestrola::Vexo::App

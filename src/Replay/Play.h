#pragma once
#include "Engine/Clock.h"
#include "GlobalRes.h"
#include "MainLoop.h"
#include "Replay/Recorder.h"
#include "Toolkit/Stage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class IFontMetrics;
class IRenderer;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::Replay {

// One run of the game on a screen from its first frame, its input recorded: a stage at the
// screen size its log starts with, the main loop over it with the log's seed, on the manual
// clock from frame 0. A fresh run starts with a log of its header alone; a run given a log
// with frames plays them again first (Replay) and records from the frame after.
class Play {
public:
    struct Config {
        Toolkit::IFontMetrics* fonts = nullptr; // required
        GlobalRes::Fields resources = GlobalRes::SeaScene();
        // The saved game's file; empty: nothing kept.
        std::string savePath;
        Recorder::ResourcesFn resourcesHash;
    };

    // saving: the log is a game in progress that the save file holds already.
    Play(Engine::ManualClock& clock, const Config& config, InputLog log, bool saving);
    // Quits, and the log is written up to the last frame run.
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    // Runs the log's frames from the next one up to `frame` (at most the log's last), each
    // with its logged events; nothing is drawn. The frames run.
    int64_t ReplayTo(int64_t frame);
    // The next frame of the log, when there is one; false at its end.
    bool ReplayNext();
    // The next frame with these events, drawn into the renderer when given.
    void RunFrame(std::span<const Engine::InputEvent> events, Toolkit::IRenderer* renderer = nullptr);
    void Quit();

    int64_t Frame() const { return m_Loop->FrameCount(); }
    MainLoop& Loop() { return *m_Loop; }
    Toolkit::Stage& Stage() { return *m_Stage; }
    Engine::ManualClock& Clock() { return m_Clock; }
    const Replay::Recorder& Recorder() const { return *m_Recorder; }
    // The log being replayed: what was given (its frames) and what the run added since.
    const InputLog& Log() const { return m_Recorder->Log(); }

private:
    Engine::ManualClock& m_Clock;
    std::unique_ptr<Replay::Recorder> m_Recorder;
    std::unique_ptr<Toolkit::Stage> m_Stage;
    std::unique_ptr<MainLoop> m_Loop;
    int64_t m_LoggedFrames = 0; // the frames the given log holds
    size_t m_NextEntry = 0;
    bool m_Quit = false;
};

} // namespace Kestrola::Vexo::Replay

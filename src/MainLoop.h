#pragma once
#include "Engine/Input.h"
#include "GameMain.h"
#include "GlobalRes.h"
#include "Loader/MainTaskRunner.h"
#include "ThirdTool/SDKMain.h"
#include "UI/UIBigLoading.h"
#include "UI/UIManager.h"

#include <cstdint>
#include <functional>
#include <span>

namespace Kestrola::Vexo::Toolkit {
class IRenderer;
class Stage;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo {

// The engine's loop around the game: the one loop of the window, `vexo --headless` and the
// autoplay. It holds the scene's objects (the global task runner, the loading cover, the
// object pool, the platform's SDK component, the global resources and GameMain), calls
// GameMain's entry points at their moments, and runs each frame in a fixed order: input,
// GameMain's update (logic, then views), the toolkit (tweens, transitions, timers, layout),
// the work other threads posted to the main thread, the task runners, then drawing, with
// the loading cover kept on top. An exception escaping a step is logged and the frame goes
// on. The caller brings the backend and steps the clock.
class MainLoop {
public:
    // What differs between the ways the game runs, besides the backend and the clock.
    struct Setup {
        // The stage the screens live on. None on the fast way: no screen, cover or UI
        // package is made, and whatever the caller installed answers the logic's window and
        // view seams.
        Toolkit::Stage* stage = nullptr;
        GlobalRes::Fields resources;
        // The start reads the tips and tables from the resource folder; off when the caller
        // has loaded a world (and pointed the text loader at it) already.
        bool loadWorld = true;
        // Input acting at the frame boundary after the frame's events: what answers the
        // seams without a screen, and an automatic player.
        std::function<void()> input;
        // Told each frame's events with the frame's number (from 1) before they act: the
        // input log of the game.
        std::function<void(int64_t frame, std::span<const Engine::InputEvent> events)> record;
        // Input acting after the logic's update of the frame, before the views': where a
        // replay gives the answers the screens gave late in a frame.
        std::function<void()> afterLogic;
    };

    // Creation, then the start before the first frame.
    explicit MainLoop(Setup setup);
    // The screens on that stage, the world from the resource folder.
    MainLoop(Toolkit::Stage& stage, GlobalRes::Fields resources = GlobalRes::SeaScene());
    // Quits when that has not happened yet.
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // One frame. Focus events go to GameMain; a window size to the stage's screen size; the
    // others to the input state and the stage.
    void RunFrame(std::span<const Engine::InputEvent> events = {}, Toolkit::IRenderer* renderer = nullptr);
    // Draws the stage as it is now (the last step of a frame; again for a screenshot).
    void Render(Toolkit::IRenderer& renderer) const;
    void Quit();

    int64_t FrameCount() const { return m_FrameCount; }
    // Steps that ended in an exception (each logged), since creation.
    int64_t FailedSteps() const { return m_FailedSteps; }
    // None on the fast way.
    Toolkit::Stage* Stage() const { return m_Stage; }
    // Tasks still running on the global runner (the start sequence, a game's entry).
    size_t TaskCount() const { return m_TaskRunner.TaskCount(); }

private:
    template <typename F>
    void Guarded(const char* step, F&& f);
    void HandleEvent(const Engine::InputEvent& event);

    Toolkit::Stage* m_Stage;
    std::function<void()> m_Input;
    std::function<void(int64_t, std::span<const Engine::InputEvent>)> m_Record;
    std::function<void()> m_AfterLogic;
    Common::MainTaskRunner m_TaskRunner;
    UI::UIBigLoading m_BigLoading;
    UI::UIManager m_UIManager;
    ThirdTool::SDKMain m_SDKMain;
    GlobalRes m_GlobalRes;
    GameMain m_GameMain;
    int64_t m_FrameCount = 0;
    int64_t m_FailedSteps = 0;
    bool m_Quit = false;
};

} // namespace Kestrola::Vexo

/*
 * Runs the game's steps through Guarded, which turns an exception into a log line and a count in
 * m_FailedSteps. The constructor wakes and starts GameMain, with the SDK's OnInit in between;
 * RunFrame then passes events through HandleEvent, updates and, given both a renderer and a stage,
 * draws. Quit reaches GameMain once, whether it is called directly or by the destructor.
 */
#include "MainLoop.h"

#include "Engine/Log.h"
#include "Loader/SingleTaskRunner.h"
#include "ThirdTool/MainThreadDispatcher.h"
#include "Toolkit/Stage.h"

#include <exception>

namespace Kestrola::Vexo {

namespace {
// The sea behind everything, where nothing else is drawn.
constexpr Toolkit::Color kBackground{0.04f, 0.09f, 0.14f, 1};
} // namespace

// A throwing step is abandoned where it stopped and the caller goes on with the next one, so work
// that must not run after a failure belongs in the same lambda.
template <typename F>
void MainLoop::Guarded(const char* step, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ++m_FailedSteps;
        Engine::Log::Error("Frame step {} failed: {}", step, e.what());
    } catch (...) {
        ++m_FailedSteps;
        Engine::Log::Error("Frame step {} failed", step);
    }
}

MainLoop::MainLoop(Setup setup)
    : m_Stage(setup.stage), m_Input(std::move(setup.input)), m_Record(std::move(setup.record)),
      m_AfterLogic(std::move(setup.afterLogic)),
      m_GlobalRes(std::move(setup.resources)),
      m_GameMain(setup.stage != nullptr, setup.loadWorld)
{
    // Each call has its own guard, so after a failing Awake the SDK and Start are still tried.
    Guarded("Awake", [&] { m_GameMain.Awake(); });
    Guarded("SDKMain", [&] { m_SDKMain.OnInit(); });
    Guarded("Start", [&] { m_GameMain.Start(); });
}

MainLoop::MainLoop(Toolkit::Stage& stage, GlobalRes::Fields resources)
    : MainLoop(Setup{&stage, std::move(resources), true, {}, {}, {}})
{
}

MainLoop::~MainLoop()
{
    Quit();
}

void MainLoop::Quit()
{
    if (m_Quit)
        return;
    // Set before the call, so a quit that throws is not tried again by the destructor.
    m_Quit = true;
    Guarded("Quit", [&] { m_GameMain.OnApplicationQuit(); });
}

void MainLoop::HandleEvent(const Engine::InputEvent& event)
{
    if (const auto* focus = std::get_if<Engine::FocusEvent>(&event)) {
        m_GameMain.OnApplicationFocus(focus->focused);
        return;
    }
    // Unlike a focus event, a resize does not return here: once the screen size is set, the input
    // state and the stage get the event too.
    if (const auto* size = std::get_if<Engine::ResizeEvent>(&event); size && m_Stage)
        m_Stage->SetScreenSize({static_cast<float>(size->width), static_cast<float>(size->height)});
    Engine::GetInput().Apply(event);
    if (m_Stage)
        m_Stage->HandleInput(event);
}

void MainLoop::RunFrame(std::span<const Engine::InputEvent> events, Toolkit::IRenderer* renderer)
{
    ++m_FrameCount;
    if (m_Record)
        Guarded("record", [&] { m_Record(m_FrameCount, events); });
    Engine::GetInput().BeginFrame();
    // One guard per event, so a failing one does not keep the later ones from acting.
    for (const auto& event : events)
        Guarded("input", [&] { HandleEvent(event); });
    if (m_Input)
        Guarded("input", m_Input);
    // One guard over all three: when the logic throws, neither m_AfterLogic nor the views run in
    // this frame.
    Guarded("update", [&] {
        m_GameMain.UpdateLogic();
        if (m_AfterLogic)
            m_AfterLogic();
        m_GameMain.UpdateViews();
    });
    if (m_Stage)
        Guarded("toolkit", [&] { m_Stage->Update(); });
    Guarded("dispatcher", [] { ThirdTool::MainThreadDispatcher::Instance().Update(); });
    Guarded("tasks", [&] {
        m_TaskRunner.Update();
        Common::SingleTaskRunner::UpdateAll();
    });
    m_BigLoading.LateUpdate();
    if (renderer && m_Stage)
        Guarded("render", [&] { Render(*renderer); });
}

void MainLoop::Render(Toolkit::IRenderer& renderer) const
{
    renderer.Clear(kBackground);
    if (m_Stage)
        m_Stage->Draw(renderer);
}

} // namespace Kestrola::Vexo

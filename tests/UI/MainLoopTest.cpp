/*
 * Checks the order of the steps within a frame of the main loop, and that a step which throws does
 * not stop those after it. A view, timers, an input handler, a task and a renderer each add a word
 * to the shared list g_FrameSteps when they run. Frame() prepares one of each, runs a single frame
 * and returns the list, so the order of its words is the order of the steps.
 */
#include "Engine/Log.h"
#include "Loader/MainTaskRunner.h"
#include "Logic/Time/TimeLogic.h"
#include "MainLoop.h"
#include "Support/FrameSteps.h"
#include "Support/UIScope.h"
#include "Toolkit/Stage.h"
#include "Toolkit/Timers.h"
#include "UI/UIMgr.h"
#include "UI/ViewBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using Testing::RecordTaskSteps;
using Testing::g_FrameSteps;

namespace {

const char kProbe[] = R"({"format": "vexo-ui-package", "version": 1, "name": "pkg_probe",
  "components": {"Probe": {"size": [100, 100]}}})";

class ProbeView final : public UI::ViewBase {
public:
    ProbeView() : ViewBase(UI::ViewInfo("pkg_probe", "Probe")) {}
    void OnCreate() override {}
    void OnUpdate() override
    {
        // Recorded before the throw, so the view appears in the list even in a frame where it
        // fails.
        g_FrameSteps.push_back("views");
        if (throwing)
            throw std::runtime_error("boom");
    }
    bool throwing = false;
};

class RecordingRenderer final : public Toolkit::IRenderer {
public:
    // One word for the whole drawing step; the other calls record nothing, or the list would
    // depend on what the stage contains.
    void Clear(Toolkit::Color) override { g_FrameSteps.push_back("render"); }
    void FillRect(const Toolkit::Rect&, Toolkit::Color) override {}
    void DrawImage(const Toolkit::ImageDef&, const Toolkit::Rect&, const Toolkit::ImageStyle&) override {}
    void DrawText(std::string_view, Toolkit::Vec2, float, Toolkit::Color) override {}
    void DrawPolyline(std::span<const Toolkit::Vec2>, float, Toolkit::Color) override {}
    void PushClip(const Toolkit::Rect&) override {}
    void PopClip() override {}
};

// A main loop over a probe view, a task and a renderer that record when they run.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope.WritePackage("pkg_probe", kProbe);
        ASSERT_GE(scope.RunToEnd(UI::UIMgr::ShowUISync(view)), 0);
        loop.Stage()->AddInputHandler([](const Engine::InputEvent&) { g_FrameSteps.push_back("input"); });
        TimeLogic::OnStart();
        Common::MainTaskRunner::Instance()->Start(RecordTaskSteps());
    }
    // One frame with a key press, a calendar timer and a toolkit timer due in it.
    std::vector<std::string> Frame()
    {
        timer = TimeLogic::GetCustomTimer();
        timer.Start([] { g_FrameSteps.push_back("logic"); }, 0);
        Toolkit::Timers::CallLater(0, [] { g_FrameSteps.push_back("toolkit"); });
        // Cleared after the timers are set up, so the list holds only what happens from here on.
        g_FrameSteps.clear();
        // Moves the clock on first, so that both timers with no delay are due when the loop runs.
        scope.Screen().Clock().StepFrames(1);
        Engine::InputEvent key = Engine::KeyEvent{Engine::Key::Enter, true};
        loop.RunFrame({&key, 1}, &renderer);
        // Hands the calendar timer back, since each call of Frame() takes a new one.
        TimeLogic::Respwan(timer);
        return g_FrameSteps;
    }

    ProbeView view;
    Testing::UIScope scope;
    // Declared after the scope whose stage it uses, so it is built later and destroyed earlier.
    MainLoop loop{scope.Stage()};
    RecordingRenderer renderer;
    Logic::Time::TimerHandle timer;
};

} // namespace

TEST_F(MainLoopTest, AFrameRunsInputLogicViewsToolkitTasksThenDrawing)
{
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "views", "toolkit", "tasks", "render"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "views", "toolkit", "tasks", "render"}));
    EXPECT_EQ(loop.FrameCount(), 2);
}

TEST_F(MainLoopTest, AStepThatThrowsIsLoggedAndTheFrameGoesOn)
{
    view.throwing = true;
    Engine::LogCapture log;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "logic", "views", "toolkit", "tasks", "render"}));
    // The views run inside the step named update, so that name is logged. The toolkit, tasks and
    // drawing are steps of their own and still run.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Frame step update failed: boom"));
    view.throwing = false;
    EXPECT_EQ(Frame().size(), 6u) << "the next frame runs whole";
}

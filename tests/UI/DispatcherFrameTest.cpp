#include "Loader/MainTaskRunner.h"
#include "MainLoop.h"
#include "Support/FrameSteps.h"
#include "Support/UIScope.h"
#include "ThirdTool/MainThreadDispatcher.h"
#include "Toolkit/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Testing::RecordTaskSteps;
using Testing::g_FrameSteps;
using ThirdTool::MainThreadDispatcher;

// The posted work of other threads runs in the main loop's frame as its own step: after
// the toolkit, before the task runners.
TEST(DispatcherFrameTest, TheMainLoopDrainsTheDispatcherAfterTheToolkitAndBeforeTheTasks)
{
    Testing::UIScope scope;
    MainLoop loop{scope.Stage()};
    Common::MainTaskRunner::Instance()->Start(RecordTaskSteps());
    Toolkit::Timers::CallLater(0, [] { g_FrameSteps.push_back("toolkit"); });
    MainThreadDispatcher::Instance().PostTask([] { g_FrameSteps.push_back("dispatcher"); });
    g_FrameSteps.clear();
    scope.Screen().Clock().StepFrames(1);
    loop.RunFrame();
    EXPECT_EQ(g_FrameSteps, (std::vector<std::string>{"toolkit", "dispatcher", "tasks"}));
    MainThreadDispatcher::Instance().OnDestroy();
}

#include "Loader/MainTaskRunner.h"
#include "MainLoop.h"
#include "Support/UIScope.h"
#include "ThirdTool/MainThreadDispatcher.h"
#include "Toolkit/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using ThirdTool::MainThreadDispatcher;

namespace {

std::vector<std::string> g_Steps;

Engine::Task RecordForever()
{
    for (;;) {
        g_Steps.push_back("tasks");
        co_yield {};
    }
}

} // namespace

// The posted work of other threads runs in the main loop's frame as its own step: after
// the toolkit, before the task runners.
TEST(DispatcherFrameTest, TheMainLoopDrainsTheDispatcherAfterTheToolkitAndBeforeTheTasks)
{
    Testing::UIScope scope;
    MainLoop loop{scope.Stage()};
    Common::MainTaskRunner::Instance()->Start(RecordForever());
    Toolkit::Timers::CallLater(0, [] { g_Steps.push_back("toolkit"); });
    MainThreadDispatcher::Instance().PostTask([] { g_Steps.push_back("dispatcher"); });
    g_Steps.clear();
    scope.Screen().Clock().StepFrames(1);
    loop.RunFrame();
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"toolkit", "dispatcher", "tasks"}));
    MainThreadDispatcher::Instance().OnDestroy();
}

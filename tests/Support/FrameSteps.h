#pragma once
#include "Engine/Task.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// The names the steps of a frame write as they run, in the order they ran: what the tests
// of the main loop's order compare.
inline std::vector<std::string> g_FrameSteps;

// A task for a runner that writes "tasks" each time it is stepped, for ever.
inline Engine::Task RecordTaskSteps()
{
    for (;;) {
        g_FrameSteps.push_back("tasks");
        co_yield {};
    }
}

} // namespace Kestrola::Vexo::Testing

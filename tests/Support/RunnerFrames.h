#pragma once
#include "Loader/SingleTaskRunner.h"
#include "Support/ClockScope.h"

namespace Kestrola::Vexo::Testing {

// Steps whole frames on the manual clock; each frame advances every pooled task runner once,
// as the main loop does.
class RunnerFrames {
public:
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            m_Clock.StepFrames(1);
            Common::SingleTaskRunner::UpdateAll();
        }
    }

private:
    ClockScope m_Clock;
};

} // namespace Kestrola::Vexo::Testing

#pragma once
#include "Backend/Null/NullBackend.h"
#include "Support/ClockScope.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TestDriver.h"

namespace Kestrola::Vexo::Testing {

// A headless toolkit for one test: manual clock, Null font metrics, a stage at the
// design resolution, a test driver, and no packages before or after.
class StageScope {
public:
    StageScope() : m_Stage(m_Fonts), m_Driver(m_Stage)
    {
        Toolkit::Packages::RemoveAll();
        Toolkit::Packages::SetBranch({});
    }
    ~StageScope()
    {
        Toolkit::Packages::RemoveAll();
        Toolkit::Packages::SetBranch({});
    }
    StageScope(const StageScope&) = delete;
    StageScope& operator=(const StageScope&) = delete;

    Toolkit::Stage& Stage() { return m_Stage; }
    Toolkit::Component& Root() { return m_Stage.Root(); }
    Toolkit::TestDriver& Driver() { return m_Driver; }
    Engine::ManualClock& Clock() { return m_Clock.Clock(); }
    // Steps the clock frame by frame, updating the stage after each frame.
    void StepFrames(int frames) { m_Driver.StepFrames(m_Clock.Clock(), frames); }
    void StepSeconds(int seconds) { StepFrames(seconds * m_Clock.Clock().Fps()); }

private:
    ClockScope m_Clock;
    Backend::NullFontMetrics m_Fonts;
    Toolkit::Stage m_Stage;
    Toolkit::TestDriver m_Driver;
};

} // namespace Kestrola::Vexo::Testing

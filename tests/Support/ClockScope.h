#pragma once
#include "Engine/Clock.h"

namespace Kestrola::Vexo::Testing {

// Installs a manual clock for the lifetime of a test and restores the real one after.
class ClockScope {
public:
    explicit ClockScope(int fps = 60) : m_Clock(fps) { Engine::SetClock(&m_Clock); }
    ~ClockScope() { Engine::SetClock(nullptr); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

    Engine::ManualClock& Clock() { return m_Clock; }
    void StepFrames(int64_t n = 1) { m_Clock.StepFrames(n); }
    void StepSeconds(int64_t s) { m_Clock.StepFrames(s * m_Clock.Fps()); }

private:
    Engine::ManualClock m_Clock;
};

} // namespace Kestrola::Vexo::Testing

#pragma once
#include "Engine/Clock.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Time {

// The game clock: a stopwatch that banks its time at each pause. Pauses nest; the clock
// runs while the depth is not positive.
class GameTimer {
public:
    void Start();
    void Pause();
    void Resume();
    void Destroy();
    // Nanoseconds of unpaused time.
    int64_t GetElapsedTime() const { return m_IsPause <= 0 ? elapsedTime + stopwatch.ElapsedNs() : elapsedTime; }
    bool IsPause() const { return m_IsPause > 0; }
    bool IsStart() const { return m_IsStart; }
    int32_t PauseDepth() const { return m_IsPause; }

private:
    Engine::Stopwatch stopwatch;
    int64_t elapsedTime = 0;
    int32_t m_IsPause = 0;
    bool m_IsStart = false;
};

} // namespace Kestrola::Vexo::Logic::Time

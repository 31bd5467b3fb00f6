#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Engine {

// Paces a loop of whole steps on real time: step k falls due at k / rate seconds after the
// start (computed from the count, never summed). Each call says how many steps real time has
// made due since the last one; after a stall only a few of them run to catch up and the rest
// of the time is let go, so a long stall never makes the loop race.
class FixedStep {
public:
    explicit FixedStep(int stepsPerSecond = 60, int maxCatchUp = 4);

    // The steps due at nowNs since the last call: 0 when the next one is not due yet, at most
    // maxCatchUp. The first call starts the count: its step is due at once.
    int Due(int64_t nowNs);
    // When the next step falls due (nowNs of the first call before it).
    int64_t NextDueNs() const;
    // Steps that were let go after stalls.
    int64_t Dropped() const { return m_Dropped; }
    int StepsPerSecond() const { return m_Rate; }
    int MaxCatchUp() const { return m_MaxCatchUp; }

private:
    int64_t DueAt(int64_t step) const;

    int m_Rate;
    int m_MaxCatchUp;
    bool m_Started = false;
    int64_t m_Origin = 0;
    int64_t m_Done = 0; // steps counted from the origin, run or let go
    int64_t m_Dropped = 0;
};

} // namespace Kestrola::Vexo::Engine

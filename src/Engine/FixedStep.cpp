#include "Engine/FixedStep.h"

#include <algorithm>

namespace Kestrola::Vexo::Engine {

FixedStep::FixedStep(int stepsPerSecond, int maxCatchUp)
    : m_Rate(std::max(stepsPerSecond, 1)), m_MaxCatchUp(std::max(maxCatchUp, 1))
{
}

int64_t FixedStep::DueAt(int64_t step) const
{
    // Rounded up, so a step is due exactly when the count below says it is.
    return m_Origin + static_cast<int64_t>((static_cast<__int128>(step) * 1'000'000'000 + m_Rate - 1) / m_Rate);
}

int FixedStep::Due(int64_t nowNs)
{
    if (!m_Started) {
        m_Started = true;
        m_Origin = nowNs;
    }
    if (nowNs < DueAt(m_Done))
        return 0;
    // Steps 0 .. n-1 are due by now.
    const int64_t due = static_cast<int64_t>(static_cast<__int128>(nowNs - m_Origin) * m_Rate / 1'000'000'000) + 1;
    int64_t run = due - m_Done;
    if (run > m_MaxCatchUp) {
        m_Dropped += run - m_MaxCatchUp;
        run = m_MaxCatchUp;
    }
    m_Done = due;
    return static_cast<int>(run);
}

int64_t FixedStep::NextDueNs() const
{
    return DueAt(m_Done);
}

} // namespace Kestrola::Vexo::Engine

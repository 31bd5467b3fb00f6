#include "Engine/Clock.h"

#include <chrono>
#include <limits>

namespace Kestrola::Vexo::Engine {

int64_t RealClock::NowNs() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ManualClock::SetFrame(int64_t frame)
{
    m_Frame = frame;
    // The 128-bit product only past what 64 bits hold (the same quotient): a long run at a
    // high frame rate cannot overflow, and the usual step costs no wide division.
    constexpr int64_t kNarrow = std::numeric_limits<int64_t>::max() / 1'000'000'000;
    if (frame >= -kNarrow && frame <= kNarrow)
        m_Now = frame * 1'000'000'000 / m_Fps;
    else
        m_Now = static_cast<int64_t>(static_cast<__int128>(frame) * 1'000'000'000 / m_Fps);
}

namespace {
RealClock s_RealClock;
} // namespace

IClock* ClockDetail::g_Installed = &s_RealClock;

void SetClock(IClock* clock) { ClockDetail::g_Installed = clock ? clock : &s_RealClock; }

void Stopwatch::Start()
{
    if (m_Running)
        return;
    m_StartedAt = GetClock().NowNs();
    m_Running = true;
}

void Stopwatch::Stop()
{
    if (!m_Running)
        return;
    m_Banked += GetClock().NowNs() - m_StartedAt;
    m_Running = false;
}

void Stopwatch::Restart()
{
    m_Banked = 0;
    m_StartedAt = GetClock().NowNs();
    m_Running = true;
}

void Stopwatch::Reset()
{
    m_Banked = 0;
    m_Running = false;
}

} // namespace Kestrola::Vexo::Engine

#include "Engine/Clock.h"

#include <chrono>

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
    // 128-bit product: a long run at a high frame rate cannot overflow.
    m_Now = static_cast<int64_t>(static_cast<__int128>(m_Frame) * 1'000'000'000 / m_Fps);
}

namespace {
RealClock s_RealClock;
IClock* s_Clock = &s_RealClock;
} // namespace

IClock& GetClock() { return *s_Clock; }

void SetClock(IClock* clock) { s_Clock = clock ? clock : &s_RealClock; }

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

int64_t Stopwatch::ElapsedNs() const
{
    return m_Banked + (m_Running ? GetClock().NowNs() - m_StartedAt : 0);
}

} // namespace Kestrola::Vexo::Engine

#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Engine {

// Monotonic time in nanoseconds. Everything in the game that measures time reads
// the clock installed here, so tests and headless runs can step it frame by frame.
class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t NowNs() const = 0;
};

class RealClock final : public IClock {
public:
    int64_t NowNs() const override;
};

// Steps whole frames. The time of frame n is n * 1e9 / fps, computed from the counter
// (never summed), so every whole second falls exactly on a frame.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int fps = 60) : m_Fps(fps) {}
    int64_t NowNs() const override { return m_Now; }
    void StepFrames(int64_t frames = 1) { SetFrame(m_Frame + frames); }
    void SetFrame(int64_t frame);
    int64_t Frame() const { return m_Frame; }
    int Fps() const { return m_Fps; }

private:
    int m_Fps;
    int64_t m_Frame = 0;
    int64_t m_Now = 0; // the time of m_Frame, worked out once per step (it is read far more often)
};

namespace ClockDetail {
extern IClock* g_Installed; // never null; read on every timer check, so inline
}

// The process-wide clock; a RealClock until another one is installed.
inline IClock& GetClock() { return *ClockDetail::g_Installed; }
void SetClock(IClock* clock); // nullptr restores the real clock

// A stopwatch on the installed clock, like the platform's: start, stop, restart, reset.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Restart(); // reset to zero and start
    void Reset();   // zero and stopped
    int64_t ElapsedNs() const { return m_Banked + (m_Running ? GetClock().NowNs() - m_StartedAt : 0); }
    bool IsRunning() const { return m_Running; }

private:
    int64_t m_Banked = 0;
    int64_t m_StartedAt = 0;
    bool m_Running = false;
};

} // namespace Kestrola::Vexo::Engine

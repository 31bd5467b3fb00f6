/*
 * Ties the clock, recorder, stage and main loop into one run. Each frame goes through RunFrame,
 * which steps the clock and then runs the loop, whose record hook leads to the recorder. Replayed
 * frames take the same path, with their events taken from the log.
 */
#include "Replay/Play.h"

#include "Logic/GameRandom.h"
#include "UI/Save/SaveOffer.h"

#include <algorithm>
#include <vector>

namespace Kestrola::Vexo::Replay {

Play::Play(Engine::ManualClock& clock, const Config& config, InputLog log, bool saving)
    : m_Clock(clock), m_LoggedFrames(log.lastFrame)
{
    // Copied because log is moved into the recorder below.
    const LogHeader header = log.header;
    m_Clock.SetFrame(0);
    Logic::SeedGameRandom(header.seed);
    // The home screen offers what it offered when the log began.
    if (m_LoggedFrames > 0)
        UI::Save::SaveOffer::Offer(header.resumeOffered);
    m_Recorder = std::make_unique<Replay::Recorder>(std::move(log), config.savePath, saving, config.resourcesHash);
    m_Stage = std::make_unique<Toolkit::Stage>(
        *config.fonts, Toolkit::Vec2{static_cast<float>(header.width), static_cast<float>(header.height)});
    MainLoop::Setup setup;
    setup.stage = m_Stage.get();
    setup.resources = config.resources;
    // The hook uses this and the recorder, so the recorder must outlive the loop; the member order
    // destroys the loop first.
    setup.record = [this](int64_t frame, std::span<const Engine::InputEvent> events) { m_Recorder->OnFrame(frame, events); };
    m_Loop = std::make_unique<MainLoop>(std::move(setup));
}

Play::~Play()
{
    Quit();
}

void Play::Quit()
{
    if (m_Quit)
        return;
    m_Quit = true;
    m_Recorder->Flush(m_Loop->FrameCount());
    m_Loop->Quit();
}

bool Play::ReplayNext()
{
    const int64_t frame = m_Loop->FrameCount() + 1;
    if (frame > m_LoggedFrames)
        return false;
    const auto& entries = m_Recorder->Log().entries;
    std::vector<Engine::InputEvent> events;
    // Entries before this frame are skipped, as after a direct RunFrame call. Entries at frames 1,
    // 3 and 3 give one event, none, then two.
    while (m_NextEntry < entries.size() && entries[m_NextEntry].frame <= frame) {
        if (entries[m_NextEntry].frame == frame)
            events.push_back(entries[m_NextEntry].event);
        ++m_NextEntry;
    }
    RunFrame(events);
    return true;
}

int64_t Play::ReplayTo(int64_t frame)
{
    int64_t ran = 0;
    while (m_Loop->FrameCount() < std::min(frame, m_LoggedFrames) && ReplayNext())
        ++ran;
    return ran;
}

void Play::RunFrame(std::span<const Engine::InputEvent> events, Toolkit::IRenderer* renderer)
{
    m_Clock.StepFrames(1);
    m_Loop->RunFrame(events, renderer);
}

} // namespace Kestrola::Vexo::Replay

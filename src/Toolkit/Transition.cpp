/*
 * Plays a fixed timeline of property changes over an owner's children. The constructor groups the
 * steps into one track per target and property; Start resets the clock state and lists the
 * transition, and UpdateAll then calls Step on the listed ones. Step turns elapsed time into a
 * loop number and a position, writes the values through Evaluate and runs label hooks through
 * PassLabels. Because hooks may stop or restart the play that called them, m_PlaySerial changes at
 * each start and stop, and running code compares it to see whether its play is still current.
 */
#include "Toolkit/Transition.h"

#include "Engine/Log.h"
#include "Toolkit/Component.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::Toolkit {

namespace {

// Weak pointers, so being listed does not keep a transition alive; expired entries are dropped by
// UpdateAll.
std::vector<std::weak_ptr<Transition>>& Playing()
{
    static std::vector<std::weak_ptr<Transition>> playing;
    return playing;
}

} // namespace

Transition::Transition(std::string name, std::vector<TransitionStep> steps, std::vector<TransitionLabel> labels)
    : m_Name(std::move(name)), m_Steps(std::move(steps)), m_Labels(std::move(labels))
{
    for (size_t i = 0; i < m_Steps.size(); ++i) {
        auto& s = m_Steps[i];
        s.time = std::max(0.0f, s.time);
        s.duration = std::max(0.0f, s.duration);
        // The total is the latest end, not the sum: steps at 0 for 0.5 s and at 0.4 for 0.3 s give
        // 0.7 s.
        m_Total = std::max(m_Total, s.time + s.duration);
        auto it = std::find_if(m_Tracks.begin(), m_Tracks.end(),
                               [&](const Track& t) { return t.target == s.target && t.property == s.property; });
        if (it == m_Tracks.end()) {
            m_Tracks.push_back({s.target, s.property, {}});
            it = m_Tracks.end() - 1;
        }
        it->steps.push_back(i);
    }
    // Evaluate relies on this order. The sort is stable, so among steps with the same time the one
    // given last wins.
    for (auto& track : m_Tracks)
        std::stable_sort(track.steps.begin(), track.steps.end(),
                         [&](size_t a, size_t b) { return m_Steps[a].time < m_Steps[b].time; });
    for (auto& label : m_Labels) {
        label.time = std::max(0.0f, label.time);
        // A label beyond the last step lengthens the timeline, so its hook can still be reached.
        m_Total = std::max(m_Total, label.time);
    }
}

Transition::~Transition() = default;

void Transition::Play(std::function<void()> onComplete, int times, float delay)
{
    Start(false, std::move(onComplete), times, delay);
}

void Transition::PlayReverse(std::function<void()> onComplete, int times, float delay)
{
    Start(true, std::move(onComplete), times, delay);
}

void Transition::Start(bool reverse, std::function<void()> onComplete, int times, float delay)
{
    auto self = weak_from_this();
    // The playing list needs a weak pointer to this object, which exists only while a shared_ptr
    // owns it.
    if (self.expired()) {
        Engine::Log::Error("Transition {} is not shared and cannot play", m_Name);
        return;
    }
    m_Playing = true;
    ++m_PlaySerial;
    m_Reverse = reverse;
    m_OnComplete = std::move(onComplete);
    // 0 counts as one play, and any negative number becomes −1, which Step treats as endless.
    m_Times = times == 0 ? 1 : std::max(-1, times);
    m_Delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
    m_Loop = 0;
    // Below zero, so that a label at position 0 counts as passed in the first step.
    m_LastPos = -1;
    m_Watch.Restart();
    // A pause outlasts a new start: the play waits at its beginning until SetPaused(false) starts
    // the watch.
    if (m_Paused)
        m_Watch.Stop();
    // A transition restarted before UpdateAll has dropped it is still listed, and a second entry
    // would step it twice a frame.
    if (!m_Registered) {
        m_Registered = true;
        Playing().push_back(self);
    }
    // Without a delay or a pause, the first values are applied before Play returns, not a frame
    // later.
    Step();
}

void Transition::Stop(bool jumpToEnd)
{
    if (!m_Playing)
        return;
    // The list entry stays until the next UpdateAll removes it. Jumping to the end writes the
    // final values but runs no label hooks.
    m_Playing = false;
    ++m_PlaySerial;
    m_OnComplete = nullptr;
    if (jumpToEnd)
        Evaluate(m_Reverse ? 0 : m_Total);
}

void Transition::SetPaused(bool paused)
{
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    if (!m_Playing)
        return;
    if (paused)
        m_Watch.Stop();
    else
        m_Watch.Start();
}

void Transition::SetHook(std::string_view label, std::function<void()> hook)
{
    for (auto& [name, h] : m_Hooks)
        if (name == label) {
            h = std::move(hook);
            return;
        }
    m_Hooks.emplace_back(std::string(label), std::move(hook));
}

void Transition::ClearHooks()
{
    m_Hooks.clear();
}

float Transition::LabelPosition(const TransitionLabel& label) const
{
    // Measured along the direction of play: with a total of 2 s, a label at 0.5 is reached after
    // 1.5 s in reverse.
    return m_Reverse ? m_Total - label.time : label.time;
}

bool Transition::PassLabels(float pos)
{
    uint64_t serial = m_PlaySerial;
    std::vector<const TransitionLabel*> passed;
    for (const auto& label : m_Labels) {
        float p = LabelPosition(label);
        // Open at the last position and closed at the new one, so a label on the boundary between
        // two frames runs once.
        if (p > m_LastPos && p <= pos)
            passed.push_back(&label);
    }
    std::stable_sort(passed.begin(), passed.end(), [&](const TransitionLabel* a, const TransitionLabel* b) {
        return LabelPosition(*a) < LabelPosition(*b);
    });
    // Stored before the hooks run, since a hook that restarts the transition resets this field and
    // a later write would spoil the new play.
    m_LastPos = pos;
    for (const auto* label : passed) {
        for (const auto& [name, hook] : m_Hooks)
            if (name == label->name && hook) {
                auto call = hook; // the hook may replace itself
                call();
                break;
            }
        if (serial != m_PlaySerial)
            return false;
    }
    return true;
}

void Transition::Step()
{
    if (!m_Playing || m_Paused)
        return;
    // Negative while the delay is running, in which case nothing is applied yet.
    double elapsed = static_cast<double>(m_Watch.ElapsedNs()) / 1e9 - m_Delay;
    if (elapsed < 0)
        return;
    uint64_t serial = m_PlaySerial;
    int64_t loop = m_Total > 0 ? static_cast<int64_t>(std::floor(elapsed / m_Total)) : INT64_MAX;
    // Finishes each play the clock has gone past, so a long frame skips no end values or labels.
    // With a total of 2 s and 5 s elapsed, loop is 2: two ends are handled here, then playback
    // goes on at position 1.
    while (m_Loop < loop) {
        bool last = m_Times >= 0 && m_Loop + 1 >= m_Times;
        Evaluate(m_Reverse ? 0 : m_Total);
        if (!PassLabels(m_Total))
            return;
        if (last) {
            // Marked as finished before the completion runs, so the completion can start this
            // transition again and the new play stands.
            m_Playing = false;
            ++m_PlaySerial;
            if (auto done = std::move(m_OnComplete))
                done();
            return;
        }
        ++m_Loop;
        m_LastPos = -1;
        if (serial != m_PlaySerial)
            return;
    }
    float pos = static_cast<float>(elapsed - static_cast<double>(loop) * m_Total);
    // pos counts up in both directions; only the time handed to Evaluate is mirrored, while
    // PassLabels mirrors the labels itself.
    Evaluate(m_Reverse ? m_Total - pos : pos);
    PassLabels(pos);
}

void Transition::Evaluate(float t)
{
    if (!m_Owner)
        return;
    for (const auto& track : m_Tracks) {
        // Looked up by path on each evaluation, so a replaced child is picked up and a missing one
        // is skipped. found keeps the child alive while it is written to.
        ObjectPtr found = track.target.empty() ? nullptr : m_Owner->FindByPath(track.target);
        Object* target = track.target.empty() ? m_Owner : found.get();
        if (!target)
            continue;
        // The latest step that has started decides the value. For a step at 1 s lasting 2 s, t = 2
        // gives f = 0.5 before easing.
        const TransitionStep* current = nullptr;
        for (size_t i : track.steps)
            if (m_Steps[i].time <= t)
                current = &m_Steps[i];
        Vec2 value;
        if (current) {
            float f = current->duration > 0 ? (t - current->time) / current->duration : 1;
            value = current->duration > 0 ? Lerp(current->from, current->to, EaseValue(current->ease, f)) : current->to;
        } else {
            // Before the first step, a timed step already shows its from value, while an instant
            // one leaves the property as it is. Every track has at least one step, so front() is
            // valid.
            const auto& first = m_Steps[track.steps.front()];
            if (first.duration <= 0)
                continue;
            value = first.from;
        }
        ApplyProperty(*target, track.property, value);
    }
}

void Transition::UpdateAll()
{
    // Hooks and completions may start other transitions and so grow the list; the copy keeps this
    // loop valid.
    auto snapshot = Playing();
    for (const auto& weak : snapshot)
        if (auto t = weak.lock())
            t->Step();
    auto& playing = Playing();
    playing.erase(std::remove_if(playing.begin(), playing.end(),
                                 [](const std::weak_ptr<Transition>& w) {
                                     auto t = w.lock();
                                     if (t && t->m_Playing)
                                         return false;
                                     // Clearing the flag lets a later Start list the transition
                                     // again.
                                     if (t)
                                         t->m_Registered = false;
                                     return true;
                                 }),
                  playing.end());
}

void Transition::StopAll()
{
    auto snapshot = Playing();
    for (const auto& weak : snapshot)
        if (auto t = weak.lock()) {
            t->Stop();
            // The list is emptied below, so a flag left set would keep a later play from ever
            // being stepped.
            t->m_Registered = false;
        }
    Playing().clear();
}

size_t Transition::PlayingCount()
{
    return static_cast<size_t>(std::count_if(Playing().begin(), Playing().end(), [](const std::weak_ptr<Transition>& w) {
        auto t = w.lock();
        return t && t->m_Playing;
    }));
}

} // namespace Kestrola::Vexo::Toolkit

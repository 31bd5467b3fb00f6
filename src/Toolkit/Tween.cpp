/*
 * Runs value animations from a shared list that Tweens::Update steps. The factories create a
 * Tweener and add it to the list; Step computes the value from the tween's own stopwatch, writes
 * it to the target and tells the update handler, and Finish does the same with the end value
 * before calling the completion. A tween that ends or is killed is just marked inactive, and the
 * next Update removes it, so handlers can start and kill tweens while the list is being walked.
 */
#include "Toolkit/Tween.h"

#include "Toolkit/Object.h"

#include <algorithm>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

namespace {

std::vector<TweenerPtr>& Running()
{
    static std::vector<TweenerPtr> running;
    return running;
}

// The list shares ownership, so a caller may drop the returned pointer and the tween still runs.
// Its first step comes with a later Update, even for a zero duration.
TweenerPtr Start(TweenerPtr tween)
{
    Running().push_back(tween);
    return tween;
}

} // namespace

Tweener::Tweener(Vec2 from, Vec2 to, float duration)
    : m_From(from), m_To(to), m_Duration(std::max(0.0f, duration)), m_Value(from)
{
    m_Watch.Start();
}

Tweener::Tweener(Path path, float duration)
    : m_Path(std::move(path)), m_Duration(std::max(0.0f, duration)), m_Ease(Ease::Linear)
{
    // The end points are taken from the path so that Finish can set m_To for both kinds of tween.
    m_From = m_Path->PointAt(0);
    m_To = m_Path->PointAt(1);
    m_Value = m_From;
    m_Watch.Start();
}

Tweener& Tweener::SetEase(Ease ease)
{
    m_Ease = ease;
    return *this;
}

Tweener& Tweener::SetDelay(float seconds)
{
    m_Delay = std::max(0.0f, seconds);
    return *this;
}

Tweener& Tweener::SetTarget(const std::shared_ptr<Object>& target, TweenProperty property)
{
    m_Target = target;
    // The raw pointer is for comparing identity in Kill and IsTweening; writes go through the weak
    // pointer, so they stop once the object is gone.
    m_TargetKey = target.get();
    m_Property = property;
    return *this;
}

Tweener& Tweener::OnUpdate(std::function<void(const Tweener&)> handler)
{
    m_OnUpdate = std::move(handler);
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> handler)
{
    m_OnComplete = std::move(handler);
    return *this;
}

void Tweener::SetPaused(bool paused)
{
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    if (paused)
        m_Watch.Stop();
    else
        m_Watch.Start();
}

float Tweener::ElapsedSeconds() const
{
    // Divided in double before narrowing to float, then shifted by the delay, so the result is
    // negative until the delay has passed.
    return static_cast<float>(static_cast<double>(m_Watch.ElapsedNs()) / 1e9) - m_Delay;
}

void Tweener::Kill(bool complete)
{
    if (!m_Active)
        return;
    // Completes at once, even during the delay or while paused.
    if (complete) {
        Finish();
        return;
    }
    m_Active = false;
}

void Tweener::Step()
{
    float elapsed = ElapsedSeconds();
    if (!m_Active || elapsed < 0)
        return;
    // A zero duration ends here, before the division below.
    if (m_Duration <= 0 || elapsed >= m_Duration) {
        Finish();
        return;
    }
    // With a duration of 2 s, 0.5 s elapsed gives 0.25 as the input to the ease.
    float t = EaseValue(m_Ease, elapsed / m_Duration);
    m_Value = m_Path ? m_Path->PointAt(t) : Lerp(m_From, m_To, t);
    if (auto target = m_Target.lock())
        ApplyProperty(*target, m_Property, m_Value);
    if (m_OnUpdate)
        m_OnUpdate(*this);
}

void Tweener::Finish()
{
    // Sets the exact end value instead of an eased one, so rounding or a late frame leaves no
    // offset.
    m_Value = m_To;
    if (auto target = m_Target.lock())
        ApplyProperty(*target, m_Property, m_Value);
    if (m_OnUpdate)
        m_OnUpdate(*this);
    // Inactive before the completion runs, so inside it this tween no longer counts in IsTweening
    // or Count.
    m_Active = false;
    if (auto done = std::move(m_OnComplete))
        done();
}

TweenerPtr Tweens::To(float from, float to, float duration)
{
    return Start(std::make_shared<Tweener>(Vec2{from, 0}, Vec2{to, 0}, duration));
}

TweenerPtr Tweens::To(Vec2 from, Vec2 to, float duration)
{
    return Start(std::make_shared<Tweener>(from, to, duration));
}

TweenerPtr Tweens::Along(Path path, float duration)
{
    return Start(std::make_shared<Tweener>(std::move(path), duration));
}

void Tweens::Kill(const Object& target, bool complete)
{
    // A completion may start new tweens of the same target; those stay.
    std::vector<TweenerPtr> hit;
    // Collected first, because a completion may add to the running list and invalidate a walk over
    // it.
    for (const auto& t : Running())
        if (t->m_Active && t->m_TargetKey == &target)
            hit.push_back(t);
    for (const auto& t : hit)
        t->Kill(complete);
}

bool Tweens::IsTweening(const Object& target)
{
    return std::any_of(Running().begin(), Running().end(),
                       [&](const TweenerPtr& t) { return t->m_Active && t->m_TargetKey == &target; });
}

size_t Tweens::Count()
{
    return static_cast<size_t>(
        std::count_if(Running().begin(), Running().end(), [](const TweenerPtr& t) { return t->m_Active; }));
}

void Tweens::Update()
{
    // Handlers may start or kill tweens: step a snapshot, then drop the finished ones.
    std::vector<TweenerPtr> snapshot = Running();
    // Checked again for each tween, since a handler earlier in this pass may have killed or paused
    // it.
    for (const auto& t : snapshot)
        if (t->m_Active && !t->m_Paused)
            t->Step();
    auto& running = Running();
    running.erase(std::remove_if(running.begin(), running.end(), [](const TweenerPtr& t) { return !t->m_Active; }),
                  running.end());
}

void Tweens::Clear()
{
    // Marking them inactive also ends tweens that callers still hold and makes an Update in
    // progress skip the rest of its snapshot.
    for (const auto& t : Running())
        t->m_Active = false;
    Running().clear();
}

} // namespace Kestrola::Vexo::Toolkit

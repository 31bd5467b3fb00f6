#pragma once
#include "Engine/Clock.h"
#include "Toolkit/Ease.h"
#include "Toolkit/Spline.h"
#include "Toolkit/TweenProperty.h"

#include <functional>
#include <memory>
#include <optional>

namespace Kestrola::Vexo::Toolkit {

class Object;

// One running tween of a value (or of a point along a path). Time comes from the engine
// clock, so a manual clock steps it frame by frame. Made by Tweens::To / Tweens::Along.
class Tweener {
public:
    Tweener(Vec2 from, Vec2 to, float duration);
    Tweener(Path path, float duration);

    Tweener& SetEase(Ease ease);
    Tweener& SetDelay(float seconds);
    // The object the value is written to (held weakly) and which property of it.
    Tweener& SetTarget(const std::shared_ptr<Object>& target, TweenProperty property = TweenProperty::None);
    // Called after every step with the tween. Setting it again replaces it.
    Tweener& OnUpdate(std::function<void(const Tweener&)> handler);
    // Called once when the tween reaches its end. Setting it again replaces it, also
    // while the tween runs (the new one is called at the end).
    Tweener& OnComplete(std::function<void()> handler);

    void SetPaused(bool paused);
    bool Paused() const { return m_Paused; }
    // Stops the tween; with complete, it jumps to its end and calls its completion.
    void Kill(bool complete = false);
    bool IsActive() const { return m_Active; }

    Vec2 Value() const { return m_Value; }
    float Duration() const { return m_Duration; }
    const Object* Target() const { return m_TargetKey; }

private:
    friend class Tweens;
    void Step();
    void Finish();
    float ElapsedSeconds() const;

    Vec2 m_From;
    Vec2 m_To;
    std::optional<Path> m_Path;
    float m_Duration;
    float m_Delay = 0;
    Ease m_Ease = Ease::QuadOut;
    Vec2 m_Value;
    std::weak_ptr<Object> m_Target;
    const Object* m_TargetKey = nullptr;
    TweenProperty m_Property = TweenProperty::None;
    std::function<void(const Tweener&)> m_OnUpdate;
    std::function<void()> m_OnComplete;
    Engine::Stopwatch m_Watch;
    bool m_Paused = false;
    bool m_Active = true;
};

using TweenerPtr = std::shared_ptr<Tweener>;

// The running tweens, stepped once a frame by the stage.
class Tweens {
public:
    static TweenerPtr To(float from, float to, float duration);
    static TweenerPtr To(Vec2 from, Vec2 to, float duration);
    // Along a path by distance; the ease is linear unless set.
    static TweenerPtr Along(Path path, float duration);

    // Stops every tween of the target; with complete, each jumps to its end first.
    static void Kill(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);
    static size_t Count();
    static void Update();
    // Drops every tween without calling anything (a stage going away).
    static void Clear();
};

} // namespace Kestrola::Vexo::Toolkit

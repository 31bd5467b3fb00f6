#pragma once
#include "Engine/Clock.h"
#include "Toolkit/Ease.h"
#include "Toolkit/TweenProperty.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

class Component;

// One step of a transition: from `time`, one property of one child goes from `from` to
// `to` over `duration` seconds (0: it is set to `to` at that time).
struct TransitionStep {
    std::string target; // child path inside the owner; empty for the owner itself
    TweenProperty property = TweenProperty::Alpha;
    float time = 0;
    float duration = 0;
    Vec2 from;
    Vec2 to;
    Ease ease = Ease::QuadOut;
};

// A named point on the timeline; a hook set on it runs when playback passes it.
struct TransitionLabel {
    std::string name;
    float time = 0;
};

// A named timeline of steps over a component's children, played forward or backward,
// once, several times or for ever (times = −1), on the engine clock.
class Transition : public std::enable_shared_from_this<Transition> {
public:
    Transition(std::string name, std::vector<TransitionStep> steps, std::vector<TransitionLabel> labels = {});
    ~Transition();

    const std::string& Name() const { return m_Name; }
    Component* Owner() const { return m_Owner; }
    float TotalDuration() const { return m_Total; }

    // Starts from the beginning (a running play is stopped first, without its completion).
    void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
    void PlayReverse(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
    // Stops where it is, or at its end with jumpToEnd; the completion is never called.
    void Stop(bool jumpToEnd = false);
    bool IsPlaying() const { return m_Playing; }
    bool IsReversed() const { return m_Reverse; }
    void SetPaused(bool paused);
    bool Paused() const { return m_Paused; }

    void SetHook(std::string_view label, std::function<void()> hook);
    void ClearHooks();

    // Steps every playing transition; the stage calls this once a frame.
    static void UpdateAll();
    static void StopAll();
    static size_t PlayingCount();

private:
    friend class Component;
    struct Track {
        std::string target;
        TweenProperty property;
        std::vector<size_t> steps; // by time
    };
    void Start(bool reverse, std::function<void()> onComplete, int times, float delay);
    void Step();
    void Evaluate(float t);
    // Runs the hooks of labels between the last position and pos; false when a hook
    // stopped or restarted this play.
    bool PassLabels(float pos);
    float LabelPosition(const TransitionLabel& label) const;

    std::string m_Name;
    std::vector<TransitionStep> m_Steps;
    std::vector<TransitionLabel> m_Labels;
    std::vector<Track> m_Tracks;
    std::vector<std::pair<std::string, std::function<void()>>> m_Hooks;
    float m_Total = 0;
    Component* m_Owner = nullptr;

    std::function<void()> m_OnComplete;
    Engine::Stopwatch m_Watch;
    float m_Delay = 0;
    float m_LastPos = -1;
    int m_Times = 1;
    int64_t m_Loop = 0;
    uint64_t m_PlaySerial = 0;
    bool m_Reverse = false;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Registered = false; // in the list of playing transitions
};

using TransitionPtr = std::shared_ptr<Transition>;

} // namespace Kestrola::Vexo::Toolkit

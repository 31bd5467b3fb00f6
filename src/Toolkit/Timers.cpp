/*
 * Keeps a process-wide list of delayed one-shot callbacks and fires the due ones when Update is
 * called. CallLater turns a delay into an absolute time on the engine clock and returns an id from
 * a rising counter, which Cancel and Pending look up. An entry leaves the list before its callback
 * runs, so callbacks may call back into these methods.
 */
#include "Toolkit/Timers.h"

#include "Engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

namespace {

struct PendingCall {
    TimerId id;
    int64_t dueNs;
    std::function<void()> callback;
};

struct State {
    std::vector<PendingCall> timers;
    TimerId nextId = 1;
};

State& Get()
{
    static State state;
    return state;
}

} // namespace

TimerId Timers::CallLater(float seconds, std::function<void()> callback)
{
    auto& s = Get();
    // NaN and infinite delays become 0, and the cap of 1e9 seconds keeps the nanosecond count
    // (1e18) inside int64_t. A delay of 2.5 gives 2,500,000,000 ns.
    double delay = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, 1e9) : 0.0;
    TimerId id = s.nextId++;
    s.timers.push_back({id, Engine::GetClock().NowNs() + static_cast<int64_t>(delay * 1e9), std::move(callback)});
    return id;
}

bool Timers::Cancel(TimerId id)
{
    auto& timers = Get().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const PendingCall& p) { return p.id == id; });
    if (it == timers.end())
        return false;
    timers.erase(it);
    return true;
}

bool Timers::Pending(TimerId id)
{
    const auto& timers = Get().timers;
    return std::any_of(timers.begin(), timers.end(), [&](const PendingCall& p) { return p.id == id; });
}

size_t Timers::Count()
{
    return Get().timers.size();
}

void Timers::Update()
{
    int64_t now = Engine::GetClock().NowNs();
    // Timers added by a callback wait for the next frame, even with no delay.
    TimerId firstNew = Get().nextId;
    for (;;) {
        // Take the earliest due timer each time: a callback may add or cancel others.
        auto& timers = Get().timers;
        auto due = timers.end();
        // The strict comparison leaves timers with equal due times in the order they were added.
        for (auto it = timers.begin(); it != timers.end(); ++it)
            if (it->id < firstNew && it->dueNs <= now && (due == timers.end() || it->dueNs < due->dueNs))
                due = it;
        if (due == timers.end())
            return;
        // Moved out and erased first: the callback may grow the vector, which would invalidate the
        // iterator.
        auto callback = std::move(due->callback);
        timers.erase(due);
        if (callback)
            callback();
    }
}

void Timers::Clear()
{
    Get().timers.clear();
}

} // namespace Kestrola::Vexo::Toolkit

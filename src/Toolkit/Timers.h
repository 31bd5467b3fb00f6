#pragma once
#include <cstdint>
#include <functional>

namespace Kestrola::Vexo::Toolkit {

using TimerId = uint64_t;

// One-shot calls after a delay on the engine clock, fired by the stage's frame update
// in the order they fall due.
class Timers {
public:
    static TimerId CallLater(float seconds, std::function<void()> callback);
    // False when the timer has already fired or was cancelled.
    static bool Cancel(TimerId id);
    static bool Pending(TimerId id);
    static size_t Count();
    static void Update();
    static void Clear();
};

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Logic {

// What a game lets go of at its end, released a share at every frame instead of all in the
// teardown's one frame: a big world's fleets are hundreds of thousands of small objects, and
// freeing them at once takes far longer than a frame. Only what nothing in the game reaches
// any more comes here (the fleets, lands and forces of a game that has ended; the timers they
// held went back with the calendar's teardown); its destructors free memory and touch no game
// state, so when it goes changes no result.
class ReleaseLater {
public:
    static constexpr size_t kPerFrame = 2048;

    static void Keep(std::shared_ptr<const void> object);
    // Keeps every object of the list and leaves it empty. The references are moved, so the
    // objects themselves are not touched: a big fleet is handed over without a cache miss
    // per boat.
    template <typename T>
    static void KeepAll(std::vector<std::shared_ptr<T>>& list)
    {
        for (auto& object : list)
            Keep(std::move(object));
        list.clear();
    }
    // Releases up to count of the oldest kept objects.
    static void Step(size_t count = kPerFrame);
    static void ReleaseAll();
    static size_t Pending();
};

} // namespace Kestrola::Vexo::Logic

#pragma once
#include "Engine/Input.h"
#include "Engine/Random.h"

#include <cstdint>
#include <vector>

namespace Kestrola::Vexo {

// Random raw input for the main loop, to shake out what no script thinks of: taps, drags
// and several fingers at once at random points (now and then off the window, huge, or not
// finite), the wheel, keys, focus changes, and bursts of many events in one frame. Its own
// generator: a seed gives the same events, and the game's draws are left alone.
class Monkey {
public:
    Monkey(uint64_t seed, float width, float height);

    // The events of the next frame: none (a quiet frame) up to a burst, at most `left`.
    std::vector<Engine::InputEvent> NextFrame(int64_t left);

private:
    float Coordinate(float extent);
    void AddTouch(std::vector<Engine::InputEvent>& out);
    void AddOther(std::vector<Engine::InputEvent>& out);

    Engine::Random m_Random;
    float m_Width;
    float m_Height;
    std::vector<Engine::TouchEvent> m_Down; // touches down now, by id
};

} // namespace Kestrola::Vexo

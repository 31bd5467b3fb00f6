/*
 * Builds bounded integers from the raw draws of NextU32. An empty range returns early without
 * drawing, which leaves the sequence where it was.
 */
#include "Engine/Random.h"

#include <cstdint>

namespace Kestrola::Vexo::Engine {

void Random::Seed(uint64_t seed, uint64_t stream)
{
    m_Seed = seed;
    m_State = 0;
    // The low bit is forced on because the generator reaches its full period only with an odd
    // increment.
    m_Inc = (stream << 1u) | 1u;
    NextU32();
    m_State += seed;
    NextU32();
}

uint32_t Random::Below(uint32_t bound)
{
    if (bound == 0)
        return 0;
    // Rejection below the threshold removes the modulo bias.
    uint32_t threshold = (0u - bound) % bound;
    // For bound 6 the threshold is 4: draws 0 to 3 are repeated, and the 4294967292 values left
    // divide evenly by 6.
    for (;;) {
        uint32_t r = NextU32();
        if (r >= threshold)
            return r % bound;
    }
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Subtracted in 64 bits, since max - min can exceed an int.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

int Random::RangeInclusive(int min, int max)
{
    if (max < min)
        return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    if (span > UINT32_MAX) // every int: one whole draw
        return static_cast<int>(static_cast<int64_t>(min) + NextU32());
    return static_cast<int>(static_cast<int64_t>(min) + Below(static_cast<uint32_t>(span)));
}

} // namespace Kestrola::Vexo::Engine

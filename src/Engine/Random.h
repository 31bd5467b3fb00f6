#pragma once
#include <cstdint>

namespace Kestrola::Vexo::Engine {

// A small PCG32 generator with our own bounded draw, so that a seed gives the same
// sequence with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    // Inline: code-drawn art draws one number per pixel.
    uint32_t NextU32()
    {
        uint64_t old = m_State;
        m_State = old * 6364136223846793005ULL + m_Inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
    // Uniform over [0, bound); 0 when bound is 0.
    uint32_t Below(uint32_t bound);
    // Uniform over [min, max); min when max <= min.
    int Range(int min, int max);
    // Uniform over [min, max], both ends drawn, the type's limits included (no max + 1 to
    // overflow); min when max < min. Below the limits it draws as Range(min, max + 1).
    int RangeInclusive(int min, int max);
    // Uniform over [min, max); min when max <= min.
    float Range(float min, float max)
    {
        if (!(max > min))
            return min;
        // 24 random bits give every float step in [0, 1).
        float unit = static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
        float v = min + (max - min) * unit;
        return v < max ? v : min;
    }
    uint64_t SeedValue() const { return m_Seed; }

private:
    uint64_t m_State = 0;
    uint64_t m_Inc = 0;
    uint64_t m_Seed = 0;
};

} // namespace Kestrola::Vexo::Engine

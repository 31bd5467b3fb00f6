/*
 * Folds values one after another into a 64-bit hash, xor then multiply, so both the values and the
 * order of the Add calls decide the key.
 */
#pragma once
#include "Toolkit/Geometry.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace Kestrola::Vexo::Toolkit {

// Folds what an object's drawing shows into its draw key (Object::DrawKey).
class DrawKeyBuilder {
public:
    DrawKeyBuilder& Add(uint64_t value)
    {
        m_Hash = (m_Hash ^ value) * 0x100000001b3ULL;
        return *this;
    }
    // Hashes the address only; a change inside the pointed-to object leaves the key as it was.
    DrawKeyBuilder& Add(const void* pointer) { return Add(reinterpret_cast<uintptr_t>(pointer)); }
    DrawKeyBuilder& Add(float value)
    {
        // Floats go in by bit pattern, so 0.0 and −0.0 give different keys.
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Add(uint64_t{bits});
    }
    DrawKeyBuilder& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    DrawKeyBuilder& Add(const ColorFilter& f) { return Add(f.brightness).Add(f.contrast).Add(f.saturation); }
    uint64_t Key() const { return m_Hash; }

private:
    uint64_t m_Hash = 0xcbf29ce484222325ULL;
};

} // namespace Kestrola::Vexo::Toolkit

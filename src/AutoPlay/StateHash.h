#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kestrola::Vexo::AutoPlay {

// 64-bit FNV-1a over values fed in a fixed order: every integer as its 8 little-endian
// bytes, every float as the 4 bytes of its bit pattern, text as its length then its bytes.
// The same values in the same order give the same hash on every machine.
class StateHash {
public:
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Add(T value)
    {
        uint64_t v;
        if constexpr (std::is_enum_v<T>)
            v = static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(value));
        else
            v = static_cast<uint64_t>(value);
        AddBytes(v, 8);
    }
    void Add(float value) { AddBytes(std::bit_cast<uint32_t>(value), 4); }
    void Add(std::string_view text);

    uint64_t Value() const { return m_Hash; }
    // Sixteen lower-case hexadecimal digits.
    static std::string ToText(uint64_t hash);

private:
    void AddBytes(uint64_t value, int count);

    uint64_t m_Hash = 0xcbf29ce484222325ULL;
};

} // namespace Kestrola::Vexo::AutoPlay

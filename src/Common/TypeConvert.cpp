/*
 * Converts integers, text and bits to and from byte sequences, high byte or high bit first.
 * ShortToBytes() and BytesToShort(), IntToBytes() and BytesToInt(), and Byte2Binary() and
 * Binary2Byte() undo each other. No state is kept between calls, and the results are new values,
 * except that ReverseBytes() works in the caller's memory.
 */
#include "Common/TypeConvert.h"

#include "Engine/Log.h"

#include <algorithm>
#include <limits>

namespace Kestrola::Vexo::Common {

std::array<uint8_t, 2> TypeConvert::ShortToBytes(int16_t data)
{
    // Unsigned, so that the shift brings in zeros: -2 becomes 0xFFFE and gives 0xFF, 0xFE.
    auto v = static_cast<uint16_t>(data);
    return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

int16_t TypeConvert::BytesToShort(std::span<const uint8_t> b)
{
    if (b.size() < 2)
        return 0;
    return static_cast<int16_t>((b[0] << 8) | b[1]);
}

std::array<uint8_t, 4> TypeConvert::IntToBytes(int32_t data)
{
    auto v = static_cast<uint32_t>(data);
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

int32_t TypeConvert::BytesToInt(std::span<const uint8_t> b)
{
    if (b.size() < 4)
        return 0;
    // The bytes 0, 0, 1, 2 build up 0, 0, 1 and then 1 * 256 + 2 = 258.
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | b[i];
    return static_cast<int32_t>(v);
}

std::vector<uint8_t> TypeConvert::StringToBytes(std::string_view data)
{
    if (data.size() > std::numeric_limits<uint16_t>::max()) {
        Engine::Log::Error("TypeConvert StringToBytes text too long: {} bytes", data.size());
        data = {};
    }
    // "abc" gives 0, 3, 97, 98, 99, and the empty text gives 0, 0.
    std::vector<uint8_t> out{static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size())};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::vector<uint8_t>> TypeConvert::String2Bytes(std::string_view strVal)
{
    std::vector<std::vector<uint8_t>> chars;
    size_t i = 0;
    while (i < strVal.size()) {
        auto lead = static_cast<uint8_t>(strVal[i]);
        // The lead byte's high bits tell the length, so 0xE4 starts 3 bytes. A stray continuation
        // byte (0x80 to 0xBF) counts as 1, which keeps the loop moving. The bytes after the lead
        // are not checked.
        size_t length = lead < 0x80 ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                        : (lead & 0xFC) == 0xF8 ? 5
                        : lead >= 0xFC          ? 6
                                                : 1;
        length = std::min(length, strVal.size() - i);
        chars.emplace_back(strVal.begin() + static_cast<std::ptrdiff_t>(i),
                           strVal.begin() + static_cast<std::ptrdiff_t>(i + length));
        i += length;
    }
    return chars;
}

std::span<uint8_t> TypeConvert::ReverseBytes(std::span<uint8_t> inArray)
{
    std::reverse(inArray.begin(), inArray.end());
    return inArray;
}

std::array<uint8_t, 8> TypeConvert::Byte2Binary(uint8_t b)
{
    std::array<uint8_t, 8> bits{};
    for (size_t i = 0; i < 8; ++i)
        bits[i] = static_cast<uint8_t>((b >> (7 - i)) & 1);
    return bits;
}

uint8_t TypeConvert::Binary2Byte(std::span<const uint8_t> arr)
{
    if (arr.size() < 8)
        return 0;
    // Each step shifts the earlier bits up by one, so 0, 0, 0, 0, 0, 1, 0, 1 gives 5.
    uint8_t b = 0;
    for (size_t i = 0; i < 8; ++i)
        b = static_cast<uint8_t>((b << 1) | (arr[i] != 0 ? 1 : 0));
    return b;
}

} // namespace Kestrola::Vexo::Common

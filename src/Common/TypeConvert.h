#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Common {

// Big-endian byte and bit conversions. Every read stays inside its input: a too-short
// input gives 0.
class TypeConvert {
public:
    static std::array<uint8_t, 2> ShortToBytes(int16_t data);
    static int16_t BytesToShort(std::span<const uint8_t> b);  // the first 2 bytes
    static std::array<uint8_t, 4> IntToBytes(int32_t data);
    static int32_t BytesToInt(std::span<const uint8_t> b);    // the first 4 bytes
    // A 2-byte count of the UTF-8 bytes, then the bytes. A text past 65535 bytes does not
    // fit the count: it is logged and written as the empty text.
    static std::vector<uint8_t> StringToBytes(std::string_view data);
    // The UTF-8 bytes in one array per character, by the lead byte; a sequence cut short
    // by the end of the text keeps the bytes that are there.
    static std::vector<std::vector<uint8_t>> String2Bytes(std::string_view strVal);
    static std::span<uint8_t> ReverseBytes(std::span<uint8_t> inArray);
    static std::array<uint8_t, 8> Byte2Binary(uint8_t b);     // most significant bit first
    // The byte of the first 8 elements (non-zero = 1), most significant first.
    static uint8_t Binary2Byte(std::span<const uint8_t> arr);
};

} // namespace Kestrola::Vexo::Common

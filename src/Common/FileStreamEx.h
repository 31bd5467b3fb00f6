#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Common {

// The N-byte little-endian number at `at`.
template <size_t N>
uint64_t LittleEndian(const uint8_t* at)
{
    uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&v, at, N);
    else
        for (size_t i = 0; i < N; ++i)
            v |= static_cast<uint64_t>(at[i]) << (8 * i);
    return v;
}

// Little-endian reader and writer of the table files' primitive values.
// A stream opened over bytes reads them in place (the caller keeps them alive) and never
// reads outside them; a stream opened empty grows with every write.
class FileStreamEx {
public:
    static constexpr size_t kMaxStringBytes = 32767;

    bool Open(std::span<const uint8_t> bytes);
    void Open();
    void Close();
    void Save() {}
    int64_t GetLength() const { return static_cast<int64_t>(m_Data.size()); }
    bool IsOpen() const { return m_Open; }
    size_t GetPosition() const { return m_Pos; }
    size_t GetRemaining() const { return m_Data.size() - m_Pos; }
    std::span<const uint8_t> GetStream() const { return m_Data; }
    // True when `count` items of at least `minBytesEach` bytes can still follow; readers
    // bound every list count with it before allocating or looping.
    bool CanHold(int64_t count, size_t minBytesEach) const
    {
        // Divides rather than multiplies, so no count can overflow; the sizes are constants
        // where the readers call it, so the division is one by a constant.
        return count >= 0 && static_cast<uint64_t>(count) <= GetRemaining() / std::max<size_t>(minBytesEach, 1);
    }

    uint8_t ReadByte() { return static_cast<uint8_t>(Read<1>()); }
    bool ReadBool() { return Read<1>() != 0; }
    int16_t ReadShort() { return static_cast<int16_t>(Read<2>()); }
    uint16_t ReadUShort() { return static_cast<uint16_t>(Read<2>()); }
    int32_t ReadInt() { return static_cast<int32_t>(Read<4>()); }
    uint32_t ReadUInt() { return static_cast<uint32_t>(Read<4>()); }
    int64_t ReadInt64() { return static_cast<int64_t>(Read<8>()); }
    float ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(Read<4>())); }
    std::optional<std::vector<uint8_t>> ReadBytes(int64_t length);
    // The next n bytes in place, consumed; none (and nothing consumed) when fewer are left.
    const uint8_t* Next(size_t n)
    {
        if (GetRemaining() < n)
            return nullptr;
        const uint8_t* at = m_Data.data() + m_Pos;
        m_Pos += n;
        return at;
    }
    std::optional<std::string> ReadString();
    // The same as ReadString, into a text the caller holds (false where ReadString gives none).
    bool ReadString(std::string& out);

    void WriteByte(uint8_t nValue);
    void WriteBool(bool bValue);
    void WriteShort(int16_t nValue);
    void WriteUShort(uint16_t nValue);
    void WriteInt(int32_t nValue);
    void WriteUInt(uint32_t nValue);
    void WriteInt64(int64_t nValue);
    void WriteFloat(float nValue);
    // A text longer than the format holds is logged and written as the empty text,
    // so the stream stays in step.
    void WriteString(std::string_view strIn);

private:
    // Tables are read value by value, so the whole-value case stays inline.
    template <size_t N>
    uint64_t Read()
    {
        if (const uint8_t* at = Next(N)) [[likely]]
            return LittleEndian<N>(at);
        return ReadLE(N);
    }
    // Copies up to n bytes at the position into out (zero-filled) and advances; false
    // when fewer than n remained (those are consumed).
    bool Take(uint8_t* out, size_t n);
    uint64_t ReadLE(size_t n);
    void WriteLE(uint64_t v, size_t n);

    // The bytes read: the caller's, or m_Owned for a stream opened for writing; empty when
    // closed, so every read of a closed stream finds nothing left.
    std::span<const uint8_t> m_Data;
    std::vector<uint8_t> m_Owned;
    size_t m_Pos = 0;
    bool m_Open = false;
    bool m_Writable = false;
};

// UTF-8 text with every invalid sequence replaced by U+FFFD, as the platform decodes.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
void DecodeUtf8Into(std::span<const uint8_t> bytes, std::string& out);
// How many bytes at the start of bytes are valid UTF-8 (all of them for a valid text).
size_t ValidUtf8Prefix(std::span<const uint8_t> bytes);

} // namespace Kestrola::Vexo::Common

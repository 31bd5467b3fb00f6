#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Common {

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
    int64_t GetLength() const { return m_Open ? static_cast<int64_t>(Data().size()) : 0; }
    bool IsOpen() const { return m_Open; }
    size_t GetPosition() const { return m_Pos; }
    size_t GetRemaining() const { return m_Open ? Data().size() - m_Pos : 0; }
    std::span<const uint8_t> GetStream() const { return m_Open ? Data() : std::span<const uint8_t>{}; }
    // True when `count` items of at least `minBytesEach` bytes can still follow; readers
    // bound every list count with it before allocating or looping.
    bool CanHold(int64_t count, size_t minBytesEach) const;

    uint8_t ReadByte() { return static_cast<uint8_t>(Read<1>()); }
    bool ReadBool() { return Read<1>() != 0; }
    int16_t ReadShort() { return static_cast<int16_t>(Read<2>()); }
    uint16_t ReadUShort() { return static_cast<uint16_t>(Read<2>()); }
    int32_t ReadInt() { return static_cast<int32_t>(Read<4>()); }
    uint32_t ReadUInt() { return static_cast<uint32_t>(Read<4>()); }
    int64_t ReadInt64() { return static_cast<int64_t>(Read<8>()); }
    float ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(Read<4>())); }
    std::optional<std::vector<uint8_t>> ReadBytes(int64_t length);
    // The next n bytes copied as they are (zero-filled and consumed as far as they go when
    // fewer are left, then false): lists of fixed-size values in one copy.
    bool ReadRaw(void* out, size_t n) { return Take(static_cast<uint8_t*>(out), n); }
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
    std::span<const uint8_t> Data() const
    {
        return m_Writable ? std::span<const uint8_t>(m_Owned) : m_View;
    }
    // Tables are read value by value, so the whole-value case stays inline.
    template <size_t N>
    uint64_t Read()
    {
        auto data = Data();
        if (std::endian::native == std::endian::little && m_Open && data.size() - m_Pos >= N) {
            uint64_t v = 0;
            std::memcpy(&v, data.data() + m_Pos, N);
            m_Pos += N;
            return v;
        }
        return ReadLE(N);
    }
    // Copies up to n bytes at the position into out (zero-filled) and advances; false
    // when fewer than n remained (those are consumed).
    bool Take(uint8_t* out, size_t n);
    uint64_t ReadLE(size_t n);
    void WriteLE(uint64_t v, size_t n);

    std::span<const uint8_t> m_View;
    std::vector<uint8_t> m_Owned;
    size_t m_Pos = 0;
    bool m_Open = false;
    bool m_Writable = false;
};

// UTF-8 text with every invalid sequence replaced by U+FFFD, as the platform decodes.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
void DecodeUtf8Into(std::span<const uint8_t> bytes, std::string& out);

} // namespace Kestrola::Vexo::Common

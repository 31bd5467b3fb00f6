/*
 * Reads and writes little-endian values over a byte span with one moving position, and checks and
 * decodes the UTF-8 of the texts. Reads of numbers take their bytes in place and fall back to
 * ReadLE and Take when too few are left; writes go through WriteLE into the stream's own buffer.
 * An Open call must come first, and it decides whether writing is possible. There is no seek, so
 * values must be read in the order they were written. Texts are a 16-bit length followed by that
 * many bytes, decoded through DecodeUtf8Into.
 */
#include "Common/FileStreamEx.h"

#include "Engine/Log.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Kestrola::Vexo::Common {

namespace Log = Engine::Log;

bool FileStreamEx::Open(std::span<const uint8_t> bytes)
{
    // An empty span changes nothing: a closed stream stays closed and the call returns false.
    if (!bytes.empty()) {
        m_Owned.clear();
        m_Data = bytes;
        m_Pos = 0;
        m_Open = true;
        m_Writable = false;
    }
    return m_Open;
}

void FileStreamEx::Open()
{
    m_Owned.clear();
    m_Data = {};
    m_Pos = 0;
    m_Open = true;
    m_Writable = true;
}

void FileStreamEx::Close()
{
    // The written bytes go with the stream, so a span from GetStream must be used or copied before
    // this.
    m_Owned.clear();
    m_Data = {};
    m_Pos = 0;
    m_Open = false;
    m_Writable = false;
}

bool FileStreamEx::Take(uint8_t* out, size_t n)
{
    if (n == 0) // an empty list's storage may be null: nothing to copy into
        return true;
    const size_t got = std::min(GetRemaining(), n);
    if (got > 0)
        std::memcpy(out, m_Data.data() + m_Pos, got);
    if (got < n)
        std::memset(out + got, 0, n - got);
    // A short read moves to the end as well. With 3 bytes left, ReadInt gives 0 and consumes them,
    // so later reads fail too instead of picking up from the middle of a value.
    m_Pos += got;
    return got == n;
}

uint64_t FileStreamEx::ReadLE(size_t n)
{
    uint8_t buf[8];
    if (!Take(buf, n))
        return 0;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v |= static_cast<uint64_t>(buf[i]) << (8 * i);
    return v;
}

std::optional<std::vector<uint8_t>> FileStreamEx::ReadBytes(int64_t length)
{
    if (!m_Open || length < 0)
        return std::nullopt;
    const uint8_t* at = Next(static_cast<size_t>(length));
    if (!at) {
        // Next consumes nothing when it fails, so the position is moved to the end by hand, as
        // Take does for numbers.
        m_Pos = m_Data.size();
        return std::nullopt;
    }
    return std::vector<uint8_t>(at, at + length);
}

std::optional<std::string> FileStreamEx::ReadString()
{
    std::string out;
    if (!ReadString(out))
        return std::nullopt;
    return out;
}

bool FileStreamEx::ReadString(std::string& out)
{
    out.clear();
    if (!m_Open)
        return false;
    // When fewer than two bytes remain, the length itself reads as 0 and the result is the empty
    // text.
    int16_t length = ReadShort();
    if (length < 0)
        return false; // outside the format: read nothing further
    if (length == 0)
        return true;
    const uint8_t* at = Next(static_cast<size_t>(length));
    if (!at) {
        m_Pos = m_Data.size();
        return false;
    }
    DecodeUtf8Into({at, static_cast<size_t>(length)}, out);
    return true;
}

void FileStreamEx::WriteLE(uint64_t v, size_t n)
{
    if (!m_Open || !m_Writable)
        return;
    if (m_Pos + n > m_Owned.size()) {
        m_Owned.resize(m_Pos + n);
        // Resizing may move the buffer and changes its size, so the span must be taken again or it
        // would point at the old storage.
        m_Data = m_Owned;
    }
    for (size_t i = 0; i < n; ++i)
        m_Owned[m_Pos + i] = static_cast<uint8_t>(v >> (8 * i));
    m_Pos += n;
}

void FileStreamEx::WriteByte(uint8_t nValue) { WriteLE(nValue, 1); }
void FileStreamEx::WriteBool(bool bValue) { WriteLE(bValue ? 1 : 0, 1); }
void FileStreamEx::WriteShort(int16_t nValue) { WriteLE(static_cast<uint16_t>(nValue), 2); }
void FileStreamEx::WriteUShort(uint16_t nValue) { WriteLE(nValue, 2); }
void FileStreamEx::WriteInt(int32_t nValue) { WriteLE(static_cast<uint32_t>(nValue), 4); }
void FileStreamEx::WriteUInt(uint32_t nValue) { WriteLE(nValue, 4); }
void FileStreamEx::WriteInt64(int64_t nValue) { WriteLE(static_cast<uint64_t>(nValue), 8); }
// The bit pattern is stored, so ReadFloat gives back exactly the same value.
void FileStreamEx::WriteFloat(float nValue) { WriteLE(std::bit_cast<uint32_t>(nValue), 4); }

void FileStreamEx::WriteString(std::string_view strIn)
{
    if (!m_Open || !m_Writable)
        return;
    // The limit is that of a signed 16-bit length: 32768 would be read back as -32768 and refused
    // by ReadString.
    if (strIn.size() > kMaxStringBytes) {
        Log::Error("FileStreamEx WriteString text too long: {} bytes", strIn.size());
        strIn = {};
    }
    WriteUShort(static_cast<uint16_t>(strIn.size()));
    for (char c : strIn)
        WriteLE(static_cast<uint8_t>(c), 1);
}

namespace {

// The length of the valid UTF-8 sequence at b[i], or 0 when it is not one (cut short,
// a bad continuation, an overlong form, a surrogate or past U+10FFFF).
inline size_t ValidSequence(std::span<const uint8_t> b, size_t i)
{
    uint8_t c = b[i];
    // The leading bits of the first byte give the length: 110 is two bytes, 1110 three, 11110
    // four. A continuation byte in first place gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > b.size())
        return 0;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < len; ++k) {
        if ((b[i + k] & 0xC0) != 0x80)
            return 0;
        // Each continuation adds six bits: E4 B8 AD grows from 4 to 0x138 to 0x4E2D.
        cp = (cp << 6) | (b[i + k] & 0x3Fu);
    }
    // C0 80 would decode to 0, which fits in one byte, so the two-byte form is refused as
    // overlong.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return len;
}

// The length of the valid text at the start of b: ASCII eight bytes a step, and the
// three-byte sequences of Chinese text checked inline (leads E1..EC and EE..EF take any
// two continuation bytes; E0 and ED have narrower second bytes and go the general way).
size_t ValidPrefix(std::span<const uint8_t> b)
{
    const uint8_t* p = b.data();
    const size_t n = b.size();
    size_t i = 0;
    while (i < n) {
        if (p[i] >= 0x80) {
            if (i + 8 <= n) {
                // Two at once: lead, continuation, continuation, twice.
                uint64_t w = 0;
                // Eight bytes are loaded though six are tested, hence the bound above; the mask
                // ignores the upper two. The swap on big-endian machines keeps the first byte
                // lowest, as the masks expect.
                std::memcpy(&w, p + i, 8);
                if constexpr (std::endian::native == std::endian::big)
                    w = __builtin_bswap64(w);
                const uint64_t low0 = w & 0x0F, low1 = (w >> 24) & 0x0F;
                if ((w & 0xC0C0F0C0C0F0ull) == 0x8080E08080E0ull && low0 != 0x0 && low0 != 0xD && low1 != 0x0 &&
                    low1 != 0xD) {
                    i += 6;
                    continue;
                }
            }
            if (i + 3 <= n) {
                const auto w = static_cast<uint32_t>(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16));
                const uint32_t low = w & 0x0F;
                if ((w & 0xC0C0F0) == 0x8080E0 && low != 0x0 && low != 0xD) {
                    i += 3;
                    continue;
                }
            }
            const size_t len = ValidSequence(b, i);
            if (len == 0)
                break;
            i += len;
            continue;
        }
        uint64_t word = 0;
        // A set top bit in the word means a byte outside ASCII. Then only the byte at i, already
        // known to be ASCII, is stepped over.
        if (i + 8 <= n && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080ull) == 0))
            i += 8;
        else
            ++i;
    }
    return i;
}

} // namespace

size_t ValidUtf8Prefix(std::span<const uint8_t> b) { return ValidPrefix(b); }

std::string DecodeUtf8(std::span<const uint8_t> b)
{
    std::string out;
    DecodeUtf8Into(b, out);
    return out;
}

void DecodeUtf8Into(std::span<const uint8_t> b, std::string& out)
{
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    const size_t valid = ValidPrefix(b);
    // For valid text this one copy is the whole work; the loop below runs only from the first bad
    // sequence.
    out.assign(reinterpret_cast<const char*>(b.data()), valid);
    if (valid == b.size())
        return;
    size_t i = valid;
    while (i < b.size()) {
        // Plain ASCII runs are copied as they are.
        size_t run = i;
        while (run < b.size() && b[run] < 0x80)
            ++run;
        if (run > i) {
            out.append(reinterpret_cast<const char*>(b.data() + i), run - i);
            i = run;
            continue;
        }
        if (size_t len = ValidSequence(b, i)) {
            out.append(reinterpret_cast<const char*>(b.data() + i), len);
            i += len;
        } else {
            out += kReplacement;
            // Advances a single byte, so E4 B8 41 gives two replacement characters and then "A".
            ++i;
        }
    }
}

} // namespace Kestrola::Vexo::Common

// Record stream under a script of reads, then a write/read round trip.
// Input: [n] [n script bytes] [stream bytes]. Each script byte picks one operation.
#include "Common/FileStreamEx.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

using Kestrola::Vexo::Common::DecodeUtf8;
using Kestrola::Vexo::Common::FileStreamEx;

namespace {

void Check(bool ok)
{
    // The trap works in every build, whereas an assert vanishes under NDEBUG. It kills the
    // process, which the fuzzer records as a crash along with the input.
    if (!ok)
        __builtin_trap();
}

// Reads the script's operations over the bytes; the stream must stay inside them.
void ReadScript(std::span<const uint8_t> script, std::span<const uint8_t> bytes)
{
    FileStreamEx fs;
    // Opening must succeed for any bytes at all and be refused for none.
    Check(fs.Open(bytes) == !bytes.empty());
    for (uint8_t op : script) {
        // Position and length are noted before each operation, for the checks that follow it.
        size_t before = fs.GetPosition();
        int64_t length = static_cast<int64_t>(fs.GetLength());
        // The remainder picks the operation, while cases 8 and 10 also take the byte's high four
        // bits as their argument.
        switch (op % 13) {
        case 0: fs.ReadByte(); break;
        case 1: fs.ReadBool(); break;
        case 2: fs.ReadShort(); break;
        case 3: fs.ReadUShort(); break;
        case 4: fs.ReadInt(); break;
        case 5: fs.ReadUInt(); break;
        case 6: fs.ReadInt64(); break;
        case 7: fs.ReadFloat(); break;
        case 8: {
            // A length from the script: small, the rest, past the end, or negative.
            int64_t remaining = static_cast<int64_t>(fs.GetRemaining());
            // Script byte 21 asks for 1 byte, 216 for exactly the rest, 229 for one more than the
            // rest and 255 for -1.
            int64_t want = (op >> 4) == 15 ? -1 : (op >> 4) == 14 ? remaining + 1 : (op >> 4) == 13 ? remaining : op >> 4;
            auto got = fs.ReadBytes(want);
            Check(!got || static_cast<int64_t>(got->size()) == want);
            // A refusal is allowed only for a negative length, one past the end, or a stream that
            // is not open.
            Check(got || want < 0 || want > remaining || !fs.IsOpen());
            break;
        }
        case 9: {
            auto text = fs.ReadString();
            // Decoding replaces bad bytes with 3-byte marks; never more than 3 per byte read.
            Check(!text || text->size() <= 3 * (fs.GetPosition() - before));
            break;
        }
        case 10: {
            int32_t count = fs.ReadInt();
            size_t each = op >> 4;
            // Only a yes is checked. An element size of 0 counts as 1, so a yes for 5 empty
            // elements with 3 bytes left would trap.
            if (fs.CanHold(count, each))
                Check(count >= 0 && static_cast<uint64_t>(count) * std::max<size_t>(each, 1) <= fs.GetRemaining());
            break;
        }
        // Closing and reopening in mid-script lets later operations meet a closed stream and a
        // fresh one.
        case 11: fs.Close(); break;
        case 12: fs.Open(bytes); break;
        }
        Check(fs.GetPosition() <= static_cast<size_t>(fs.GetLength()) || (!fs.IsOpen() && fs.GetPosition() == 0));
        // Cases 11 and 12 are left out because closing and reopening may move the position back. A
        // read must never do so, nor change the length.
        if (op % 13 < 11 && fs.IsOpen())
            Check(fs.GetPosition() >= before && fs.GetLength() == length);
    }
}

// Takes n bytes from the source, zero-filled past its end.
struct Source {
    // A view that owns nothing: the fuzzer's input must outlive it.
    std::span<const uint8_t> bytes;
    size_t pos = 0;
    uint64_t Take(size_t n)
    {
        uint64_t v = 0;
        // The first byte taken is the lowest, so 0x34 0x12 gives 0x1234. Widening before the shift
        // keeps the upper bytes of an 8-byte value.
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(pos < bytes.size() ? bytes[pos++] : 0) << (8 * i);
        return v;
    }
    // Near the end the text is just shorter, without zero filling. Decoding first gives valid
    // UTF-8, so the text can come back from the stream unchanged.
    std::string Text(size_t n)
    {
        std::vector<uint8_t> raw;
        for (size_t i = 0; i < n && pos < bytes.size(); ++i)
            raw.push_back(bytes[pos++]);
        return DecodeUtf8(raw);
    }
};

// Writes one value per script byte, reads them back in the same order: they must match.
void RoundTrip(std::span<const uint8_t> script, std::span<const uint8_t> bytes)
{
    Source source{bytes};
    std::vector<uint64_t> numbers;
    std::vector<std::string> texts;
    FileStreamEx out;
    out.Open();
    for (uint8_t op : script) {
        // This remainder is by 9, so the same script byte means something else here than in
        // ReadScript.
        switch (op % 9) {
        case 0: numbers.push_back(source.Take(1)); out.WriteByte(static_cast<uint8_t>(numbers.back())); break;
        // Cut to one bit, since a bool can bring back no more than 0 or 1.
        case 1: numbers.push_back(source.Take(1) & 1); out.WriteBool(numbers.back() != 0); break;
        case 2: numbers.push_back(source.Take(2)); out.WriteShort(static_cast<int16_t>(numbers.back())); break;
        case 3: numbers.push_back(source.Take(2)); out.WriteUShort(static_cast<uint16_t>(numbers.back())); break;
        case 4: numbers.push_back(source.Take(4)); out.WriteInt(static_cast<int32_t>(numbers.back())); break;
        case 5: numbers.push_back(source.Take(4)); out.WriteUInt(static_cast<uint32_t>(numbers.back())); break;
        case 6: numbers.push_back(source.Take(8)); out.WriteInt64(static_cast<int64_t>(numbers.back())); break;
        case 7: numbers.push_back(source.Take(4)); out.WriteFloat(std::bit_cast<float>(static_cast<uint32_t>(numbers.back()))); break;
        // The high four bits set the length: script byte 8 writes an empty text, 251 one made from
        // up to 15 bytes.
        case 8: texts.push_back(source.Text(op >> 4)); out.WriteString(texts.back()); break;
        }
    }
    std::vector<uint8_t> written(out.GetStream().begin(), out.GetStream().end());
    FileStreamEx in;
    in.Open(written);
    // Numbers and texts were stored in two lists, so each has its own cursor; walking the same
    // script again keeps both in step with the writes.
    size_t n = 0;
    size_t t = 0;
    for (uint8_t op : script) {
        switch (op % 9) {
        case 0: Check(in.ReadByte() == static_cast<uint8_t>(numbers[n++])); break;
        case 1: Check(in.ReadBool() == (numbers[n++] != 0)); break;
        case 2: Check(in.ReadShort() == static_cast<int16_t>(numbers[n++])); break;
        case 3: Check(in.ReadUShort() == static_cast<uint16_t>(numbers[n++])); break;
        case 4: Check(in.ReadInt() == static_cast<int32_t>(numbers[n++])); break;
        case 5: Check(in.ReadUInt() == static_cast<uint32_t>(numbers[n++])); break;
        case 6: Check(in.ReadInt64() == static_cast<int64_t>(numbers[n++])); break;
        // Compared as bits, because a NaN is not equal to itself and a float comparison would fail
        // on it.
        case 7: Check(std::bit_cast<uint32_t>(in.ReadFloat()) == static_cast<uint32_t>(numbers[n++])); break;
        case 8: Check(in.ReadString() == texts[t++]); break;
        }
    }
    // Bytes left over would mean that some value was written wider than it was read.
    Check(in.GetRemaining() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is cut to what follows it: 200 in a 10-byte input gives 9 script bytes and an
    // empty stream.
    size_t n = std::min<size_t>(data[0], size - 1);
    std::span<const uint8_t> script(data + 1, n);
    std::span<const uint8_t> bytes(data + 1 + n, size - 1 - n);
    ReadScript(script, bytes);
    RoundTrip(script, bytes);
    return 0;
}

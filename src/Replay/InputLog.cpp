/*
 * Turns an input log into bytes and back. Encoding goes through Writer and WriteEvent; decoding
 * takes the same layout through Reader, ReadHead, ReadChunk and ReadEvent, so a field changed on
 * one side has to change on the other. The writing side clamps integers that have a range, while
 * the reading side refuses what lies outside it. A Reader keeps its first error and from then on
 * yields empty or zero values, which lets the code read several fields and test Ok once.
 */
#include "Replay/InputLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Kestrola::Vexo::Replay {

namespace {

constexpr std::array<uint8_t, 4> kMagic{'V', 'X', 'R', 'L'};
constexpr uint16_t kVersion = 1;
// 61 bytes: what EncodeHead writes before the CRC. A new header field must be added here too.
constexpr size_t kHeadBytes = 4 + 2 + 32 + 8 + 2 + 2 + 2 + 8 + 1;
constexpr uint8_t kResumeOffered = 1;

// These numbers are stored in the file, so reordering them would make existing logs read as other
// events. Resize bounds the kinds ReadChunk accepts and has to stay last.
enum class Kind : uint8_t { Mark, Touch, Key, Wheel, Focus, Resize };
constexpr int kLastPhase = static_cast<int>(Engine::TouchPhase::Canceled);
constexpr int kLastKey = static_cast<int>(Engine::Key::Num4);

} // namespace

// Takes one byte a step through a table built on the first call. The register starts with all bits
// set and is inverted at the end, so empty input gives 0.
uint32_t InputLog::Crc32(std::span<const uint8_t> bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Eight shifts, each folding in the polynomial when a 1 falls out. For i = 128, seven
            // shifts bring c to 1 and the eighth gives 0xedb88320.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xffffffffu;
    for (uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xffu] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

namespace {

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : m_Out(out) {}
    void U8(uint8_t v) { m_Out.push_back(v); }
    // Lowest byte first, whatever the machine's own order. Bits above the given bytes are dropped,
    // so callers clamp what might not fit.
    void Uint(uint64_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            m_Out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Seven bits a byte, low bits first, the top bit set while more follow: 300 becomes 0xac 0x02.
    // The loop tests at its end so that 0 still takes one byte.
    void Varint(uint64_t v)
    {
        do {
            uint8_t b = v & 0x7fu;
            v >>= 7;
            m_Out.push_back(static_cast<uint8_t>(b | (v ? 0x80u : 0u)));
        } while (v);
    }
    void Float(float v) { Uint(std::bit_cast<uint32_t>(v), 4); }

private:
    std::vector<uint8_t>& m_Out;
};

// Reads within its bytes; every read past the end, or of a value out of its range, fails
// the reader for good with the first reason.
class Reader {
public:
    // Keeps a view only, so the bytes must outlive the reader.
    explicit Reader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}
    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    size_t Left() const { return m_Bytes.size() - m_At; }
    size_t At() const { return m_At; }
    void Fail(std::string why)
    {
        if (m_Error.empty())
            m_Error = fmt::format("byte {}: {}", m_At, why);
        // Leaves nothing to read, so loops over Left stop and later reads fail too.
        m_At = m_Bytes.size();
    }
    std::span<const uint8_t> Take(size_t n)
    {
        // The one bounds check for all reads. Comparing n with Left, not m_At + n with the size,
        // cannot overflow.
        if (n > Left()) {
            Fail("the file ends inside a record");
            return {};
        }
        auto part = m_Bytes.subspan(m_At, n);
        m_At += n;
        return part;
    }
    uint64_t Uint(int bytes)
    {
        auto part = Take(static_cast<size_t>(bytes));
        uint64_t v = 0;
        for (size_t i = 0; i < part.size(); ++i)
            v |= uint64_t{part[i]} << (8 * i);
        return v;
    }
    uint64_t Varint()
    {
        uint64_t v = 0;
        // Nine bytes at most, so shift stays below 63. The bytes 0xac 0x02 give 44 + (2 << 7) =
        // 300.
        for (int shift = 0; shift < 63; shift += 7) {
            auto part = Take(1);
            if (part.empty())
                return 0;
            v |= uint64_t{part[0] & 0x7fu} << shift;
            if (!(part[0] & 0x80u))
                return v;
        }
        Fail("a number runs on too long");
        return 0;
    }
    // Returns the value even when it is refused, so callers must test Ok before using it. The
    // comparison is unsigned, so lo must not be negative.
    int Ranged(int bytes, int lo, int hi, const char* what)
    {
        uint64_t v = Uint(bytes);
        if (Ok() && (v < static_cast<uint64_t>(lo) || v > static_cast<uint64_t>(hi)))
            Fail(fmt::format("{} {} is not within {} to {}", what, v, lo, hi));
        return static_cast<int>(v);
    }
    float Coordinate(const char* what)
    {
        float v = std::bit_cast<float>(static_cast<uint32_t>(Uint(4)));
        if (Ok() && !(std::isfinite(v) && std::fabs(v) <= InputLog::MaxCoordinate))
            Fail(fmt::format("{} is not a number within ±{}", what, InputLog::MaxCoordinate));
        return v;
    }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
    std::string m_Error;
};

// Writes the kind and then the fields in the order ReadEvent takes them; the caller has already
// written the frame distance. A touch id of 5000 is stored as 1023, a width of 0 as 1.
void WriteEvent(Writer& w, const Engine::InputEvent& event)
{
    if (const auto* t = std::get_if<Engine::TouchEvent>(&event)) {
        w.U8(static_cast<uint8_t>(Kind::Touch));
        w.Uint(static_cast<uint64_t>(std::clamp(t->id, 0, InputLog::MaxTouchId)), 2);
        w.U8(static_cast<uint8_t>(t->phase));
        w.Float(t->x);
        w.Float(t->y);
    } else if (const auto* k = std::get_if<Engine::KeyEvent>(&event)) {
        w.U8(static_cast<uint8_t>(Kind::Key));
        w.U8(static_cast<uint8_t>(k->key));
        w.U8(k->down ? 1 : 0);
    } else if (const auto* wh = std::get_if<Engine::WheelEvent>(&event)) {
        w.U8(static_cast<uint8_t>(Kind::Wheel));
        w.Float(wh->x);
        w.Float(wh->y);
        w.Float(wh->delta);
    } else if (const auto* f = std::get_if<Engine::FocusEvent>(&event)) {
        w.U8(static_cast<uint8_t>(Kind::Focus));
        w.U8(f->focused ? 1 : 0);
    } else if (const auto* r = std::get_if<Engine::ResizeEvent>(&event)) {
        w.U8(static_cast<uint8_t>(Kind::Resize));
        w.Uint(static_cast<uint64_t>(std::clamp(r->width, 1, InputLog::MaxScreenSide)), 2);
        w.Uint(static_cast<uint64_t>(std::clamp(r->height, 1, InputLog::MaxScreenSide)), 2);
    }
}

// A field that fails still leaves an event to return, so the caller must test the reader as well.
// A mark carries no event and gives none.
std::optional<Engine::InputEvent> ReadEvent(Reader& r, Kind kind)
{
    switch (kind) {
    case Kind::Touch: {
        Engine::TouchEvent t;
        t.id = r.Ranged(2, 0, InputLog::MaxTouchId, "a touch id");
        t.phase = static_cast<Engine::TouchPhase>(r.Ranged(1, 0, kLastPhase, "a touch phase"));
        t.x = r.Coordinate("a touch's x");
        t.y = r.Coordinate("a touch's y");
        return t;
    }
    case Kind::Key: {
        Engine::KeyEvent k;
        k.key = static_cast<Engine::Key>(r.Ranged(1, 0, kLastKey, "a key"));
        k.down = r.Ranged(1, 0, 1, "a key's state") == 1;
        return k;
    }
    case Kind::Wheel: {
        Engine::WheelEvent w;
        w.x = r.Coordinate("a wheel's x");
        w.y = r.Coordinate("a wheel's y");
        w.delta = r.Coordinate("a wheel's turn");
        return w;
    }
    case Kind::Focus:
        return Engine::FocusEvent{r.Ranged(1, 0, 1, "a focus") == 1};
    case Kind::Resize: {
        Engine::ResizeEvent s;
        s.width = r.Ranged(2, 1, InputLog::MaxScreenSide, "a window width");
        s.height = r.Ranged(2, 1, InputLog::MaxScreenSide, "a window height");
        return s;
    }
    case Kind::Mark:
        break;
    }
    return std::nullopt;
}

bool ReadHead(Reader& r, LogHeader& header)
{
    auto head = r.Take(kHeadBytes);
    if (!r.Ok())
        return false;
    if (!std::equal(kMagic.begin(), kMagic.end(), head.begin())) {
        r.Fail("not an input log of the game");
        return false;
    }
    // A second reader, bound to the head, cannot run on into the chunks, while r moves to the CRC
    // behind it.
    Reader h(head.subspan(kMagic.size()));
    if (h.Uint(2) != kVersion) {
        r.Fail("an input log of another version");
        return false;
    }
    auto resources = h.Take(header.resources.size());
    std::copy(resources.begin(), resources.end(), header.resources.begin());
    header.seed = h.Uint(8);
    header.fps = h.Ranged(2, 1, 1000, "the frame rate");
    header.width = h.Ranged(2, 1, InputLog::MaxScreenSide, "the window width");
    header.height = h.Ranged(2, 1, InputLog::MaxScreenSide, "the window height");
    header.fonts = h.Uint(8);
    const int flags = h.Ranged(1, 0, kResumeOffered, "the flags");
    header.resumeOffered = (flags & kResumeOffered) != 0;
    const uint32_t check = static_cast<uint32_t>(r.Uint(4));
    if (!h.Ok()) {
        r.Fail("the header: " + h.Error());
        return false;
    }
    if (r.Ok() && check != InputLog::Crc32(head)) {
        r.Fail("the header does not match its check");
        return false;
    }
    return r.Ok();
}

// One chunk's records into the log; the frame it reached.
void ReadChunk(std::span<const uint8_t> payload, InputLog& log, size_t fileOffset, std::string& error)
{
    Reader r(payload);
    int64_t frame = log.lastFrame;
    bool first = true;
    while (r.Ok() && r.Left() > 0) {
        const uint64_t delta = r.Varint();
        const auto kind = static_cast<Kind>(r.Ranged(1, 0, static_cast<int>(Kind::Resize), "a record kind"));
        if (!r.Ok())
            break;
        // Tested before adding, so a huge distance cannot overflow frame. At frame 99,999,990 a
        // distance of 10 passes and 11 fails.
        if (delta > static_cast<uint64_t>(InputLog::MaxFrames - frame)) {
            r.Fail(fmt::format("a frame past {}", InputLog::MaxFrames));
            break;
        }
        frame += static_cast<int64_t>(delta);
        // Only a mark moves log.lastFrame, so a chunk counts as complete through its last record.
        if (kind == Kind::Mark) {
            if (r.Left() != 0)
                r.Fail("a mark before the end of its chunk");
            else if (frame <= log.lastFrame)
                r.Fail("a mark that does not move the log on");
            else
                log.lastFrame = frame;
            break;
        }
        // The chunk before closed its last frame, so the first event here must lie after it. Later
        // events may have distance 0, being in the same frame.
        if (first && delta == 0) {
            r.Fail("an event in a frame the log had already reached");
            break;
        }
        first = false;
        auto event = ReadEvent(r, kind);
        if (r.Ok() && event)
            log.entries.push_back({frame, *event});
    }
    // Events have moved frame past lastFrame, so the two differ unless a mark closed the chunk:
    // after frame 60, a lone event at 62 is refused.
    if (r.Ok() && r.Left() == 0 && frame != log.lastFrame)
        r.Fail("a chunk without its closing mark");
    if (!r.Ok())
        error = fmt::format("the chunk at byte {}: {}", fileOffset, r.Error());
}

} // namespace

std::vector<uint8_t> InputLog::EncodeHead(const LogHeader& header)
{
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    Writer w(out);
    w.Uint(kVersion, 2);
    out.insert(out.end(), header.resources.begin(), header.resources.end());
    w.Uint(header.seed, 8);
    w.Uint(static_cast<uint64_t>(std::clamp(header.fps, 1, 1000)), 2);
    w.Uint(static_cast<uint64_t>(std::clamp(header.width, 1, MaxScreenSide)), 2);
    w.Uint(static_cast<uint64_t>(std::clamp(header.height, 1, MaxScreenSide)), 2);
    w.Uint(header.fonts, 8);
    w.U8(header.resumeOffered ? kResumeOffered : 0);
    // The check covers every byte so far, magic included; it is computed before the writer appends
    // to the same vector.
    w.Uint(Crc32(out), 4);
    return out;
}

// From frame 10, entries at 12, 12 and 15 with an end at 20 give the distances 2, 0, 3 and, for
// the mark, 5. With no entries the mark stands alone, which is how quiet stretches are kept.
// toFrame must lie beyond fromFrame, or ReadChunk refuses the mark.
std::vector<uint8_t> InputLog::EncodeChunk(std::span<const LogEntry> entries, int64_t fromFrame, int64_t toFrame)
{
    std::vector<uint8_t> payload;
    Writer w(payload);
    int64_t frame = fromFrame;
    for (const LogEntry& entry : entries) {
        w.Varint(static_cast<uint64_t>(std::max<int64_t>(entry.frame - frame, 0)));
        frame = std::max(frame, entry.frame);
        WriteEvent(w, entry.event);
    }
    w.Varint(static_cast<uint64_t>(std::max<int64_t>(toFrame - frame, 0)));
    w.U8(static_cast<uint8_t>(Kind::Mark));
    // Its length, the records, their check.
    const size_t n = payload.size();
    const uint32_t check = Crc32(payload);
    // A quiet chunk from frame 60 to 120 has the payload 0x3c 0x00 and takes 10 bytes.
    std::vector<uint8_t> chunk(n + 8);
    for (size_t i = 0; i < 4; ++i) {
        chunk[i] = static_cast<uint8_t>(n >> (8 * i));
        chunk[n + 4 + i] = static_cast<uint8_t>(check >> (8 * i));
    }
    std::copy(payload.begin(), payload.end(), chunk.begin() + 4);
    return chunk;
}

std::vector<uint8_t> InputLog::Encode() const
{
    std::vector<uint8_t> out = EncodeHead(header);
    // A mark has to move the log on, so a log at frame 0 is its 65-byte head alone.
    if (lastFrame > 0) {
        auto chunk = EncodeChunk(entries, 0, lastFrame);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

std::optional<InputLog> InputLog::Decode(std::span<const uint8_t> bytes, std::string& error)
{
    if (bytes.size() > MaxBytes) {
        error = fmt::format("larger than {} bytes", MaxBytes);
        return std::nullopt;
    }
    InputLog log;
    Reader r(bytes);
    if (!ReadHead(r, log.header)) {
        error = r.Error();
        return std::nullopt;
    }
    while (r.Ok() && r.Left() > 0) {
        const size_t at = r.At();
        const uint64_t length = r.Uint(4);
        if (r.Ok() && (length == 0 || length > MaxChunkBytes))
            r.Fail(fmt::format("a chunk of {} bytes", length));
        auto payload = r.Take(static_cast<size_t>(length));
        const uint32_t check = static_cast<uint32_t>(r.Uint(4));
        if (!r.Ok())
            break;
        if (check != InputLog::Crc32(payload)) {
            error = fmt::format("the chunk at byte {} does not match its check", at);
            return std::nullopt;
        }
        // ReadChunk reports through error alone, so error must be empty when Decode is called.
        ReadChunk(payload, log, at, error);
        if (!error.empty())
            return std::nullopt;
    }
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return log;
}

// lastFrame never grows: a log at 50 cut at 80 stays at 50, and cut at 30 it ends at 30 even when
// that frame had no event.
InputLog InputLog::Through(int64_t frame) const
{
    InputLog cut;
    cut.header = header;
    for (const LogEntry& entry : entries)
        if (entry.frame <= frame)
            cut.entries.push_back(entry);
    cut.lastFrame = std::min(frame, lastFrame);
    return cut;
}

} // namespace Kestrola::Vexo::Replay

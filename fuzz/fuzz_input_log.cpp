// The input log (a saved game, a replay file): read whole or refused whole; what it reads
// is in frame order within its last frame, and writes back to bytes that read the same. Each
// input is read as it is and again with its checks made to match, so the records behind
// them are reached too.
#include "Replay/InputLog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using Kestrola::Vexo::Replay::InputLog;

namespace {

constexpr size_t kHead = 61; // magic, version, header; its check follows

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The same bytes with the header's check and each chunk's check (as far as the lengths lead)
// made to match.
std::vector<uint8_t> Resealed(std::span<const uint8_t> data)
{
    std::vector<uint8_t> bytes(data.begin(), data.end());
    if (bytes.size() < kHead + 4)
        return bytes;
    PutU32(bytes, kHead, InputLog::Crc32(std::span(bytes).first(kHead)));
    for (size_t at = kHead + 4; at + 8 <= bytes.size();) {
        const uint32_t length = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
        if (length > bytes.size() - at - 8)
            break;
        PutU32(bytes, at + 4 + length, InputLog::Crc32(std::span(bytes).subspan(at + 4, length)));
        at += 8 + length;
    }
    return bytes;
}

void ReadWhole(std::span<const uint8_t> bytes)
{
    std::string error;
    auto log = InputLog::Decode(bytes, error);
    Check(log.has_value() == error.empty());
    if (!log)
        return;
    int64_t frame = 0;
    for (const auto& entry : log->entries) {
        Check(entry.frame >= frame && entry.frame >= 1 && entry.frame <= log->lastFrame);
        frame = entry.frame;
    }
    Check(log->lastFrame <= InputLog::MaxFrames);
    auto again = InputLog::Decode(log->Encode(), error);
    Check(again && *again == *log);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadWhole(std::span(data, size));
    ReadWhole(Resealed(std::span(data, size)));
    return 0;
}

// The input log (a saved game, a replay file): read whole or refused whole; what it reads
// is in frame order within its last frame, and writes back to bytes that read the same.
#include "Replay/InputLog.h"

#include <cstdint>
#include <span>
#include <string>

using Kestrola::Vexo::Replay::InputLog;

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto log = InputLog::Decode(std::span(data, size), error);
    Check(log.has_value() == error.empty());
    if (!log)
        return 0;
    int64_t frame = 0;
    for (const auto& entry : log->entries) {
        Check(entry.frame >= frame && entry.frame >= 1 && entry.frame <= log->lastFrame);
        frame = entry.frame;
    }
    Check(log->lastFrame <= InputLog::MaxFrames);
    auto again = InputLog::Decode(log->Encode(), error);
    Check(again && *again == *log);
    return 0;
}

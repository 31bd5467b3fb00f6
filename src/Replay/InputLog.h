#pragma once
#include "Engine/Input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Replay {

// What a game was played with, at the head of its input log.
struct LogHeader {
    std::array<uint8_t, 32> resources{}; // content hash of the resource folder
    uint64_t seed = 0;                   // of the game's rule draws
    int fps = 60;
    int width = 0; // the screen's size in pixels at the first frame
    int height = 0;
    uint64_t fonts = 0;         // fingerprint of the font metrics the screens were laid out with
    bool resumeOffered = false; // the home screen offered a saved game at the start
    bool operator==(const LogHeader&) const = default;
};

// One input event and the number of the frame it acted in (from 1).
struct LogEntry {
    int64_t frame = 0;
    Engine::InputEvent event;
    bool operator==(const LogEntry&) const = default;
};

// An input log: the header, every input event the main loop received at its frame (with the
// window's size and focus changes) and the last frame the log reached. A game played again
// from a fresh start with the same resources, seed and fonts, the same events at the same
// frames, is the same game.
//
// The file, little-endian: "VXRL", version 1 (2 bytes), the header (resources 32, seed 8, fps
// 2, width 2, height 2, fonts 8, flags 1) and its CRC-32 (4); then chunks, each its length (4),
// its records and their CRC-32 (4), appended as the game goes. A record is the frame's distance
// from the record before (LEB128; the first of a chunk counts from the chunk before), a kind
// byte and the event's fields; every chunk ends with a mark, the frame the log reached, so a
// log grows by whole chunks. The file is read whole or refused whole.
struct InputLog {
    static constexpr size_t MaxBytes = size_t{16} << 20;
    static constexpr size_t MaxChunkBytes = size_t{1} << 20;
    static constexpr int64_t MaxFrames = 100'000'000;
    static constexpr float MaxCoordinate = 1'000'000;
    static constexpr int MaxTouchId = 1023;
    static constexpr int MaxScreenSide = 16384;

    LogHeader header;
    std::vector<LogEntry> entries; // in frame order, a frame's events in arrival order
    int64_t lastFrame = 0;

    // The file's beginning: magic, version, header and its check.
    static std::vector<uint8_t> EncodeHead(const LogHeader& header);
    // A chunk of the entries, all after fromFrame and at most toFrame, ending at toFrame.
    static std::vector<uint8_t> EncodeChunk(std::span<const LogEntry> entries, int64_t fromFrame, int64_t toFrame);
    // The whole file: the head and one chunk (none when the log reached no frame).
    std::vector<uint8_t> Encode() const;
    // The log the bytes hold; none, with the reason in `error`, unless they are a whole log.
    static std::optional<InputLog> Decode(std::span<const uint8_t> bytes, std::string& error);

    // The CRC-32 (IEEE) the file's checks are.
    static uint32_t Crc32(std::span<const uint8_t> bytes);
    // The log cut at a frame: the entries up to it, reaching it.
    InputLog Through(int64_t frame) const;
    bool operator==(const InputLog&) const = default;
};

} // namespace Kestrola::Vexo::Replay

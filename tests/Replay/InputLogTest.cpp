/*
 * Writes input logs to bytes, reads them back, and checks that anything damaged or senseless is
 * refused with a reason. A log is a head followed by chunks, each made of a length, its records
 * and a check over them, with a mark closing the records at the frame the chunk reaches. SampleLog
 * supplies the events for most tests. RawChunk wraps records in a correct length and check, so
 * that a refusal comes from what the records say and not from the check.
 */
#include "Replay/InputLog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Replay::InputLog;
using Replay::LogEntry;

namespace {

InputLog SampleLog()
{
    InputLog log;
    log.header.resources.fill(0xab);
    log.header.seed = 0x0123456789abcdefULL;
    log.header.fps = 60;
    log.header.width = 1280;
    log.header.height = 720;
    log.header.fonts = 42;
    log.header.resumeOffered = true;
    log.entries = {
        {3, Engine::TouchEvent{0, Engine::TouchPhase::Began, 640.5f, 360.25f}},
        {3, Engine::TouchEvent{0, Engine::TouchPhase::Ended, 641, 361}},
        {9, Engine::KeyEvent{Engine::Key::Num4, true}},
        {9, Engine::KeyEvent{Engine::Key::Num4, false}},
        {70, Engine::WheelEvent{100, 200, -1.5f}},
        {200, Engine::FocusEvent{false}},
        {260, Engine::FocusEvent{true}},
        {300, Engine::ResizeEvent{1024, 768}},
        {300, Engine::TouchEvent{3, Engine::TouchPhase::Moved, -20, 9000}},
    };
    // Later than the last event at 300, so the quiet frames at the end must be written as well to
    // come back.
    log.lastFrame = 400;
    return log;
}

std::vector<uint8_t> Append(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A chunk around raw records, with its length and a matching check.
std::vector<uint8_t> RawChunk(const std::vector<uint8_t>& payload)
{
    const size_t n = payload.size();
    const uint32_t crc = InputLog::Crc32(payload);
    // Four bytes of length, the payload, then four bytes of check.
    std::vector<uint8_t> chunk(n + 8);
    for (size_t i = 0; i < 4; ++i) {
        // Low byte first, and the length counts the payload alone: 4 bytes of records give 4, 0,
        // 0, 0. The check does not cover the length either.
        chunk[i] = static_cast<uint8_t>(n >> (8 * i));
        chunk[n + 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
    std::copy(payload.begin(), payload.end(), chunk.begin() + 4);
    return chunk;
}

std::string Refusal(const std::vector<uint8_t>& bytes)
{
    std::string error;
    auto log = InputLog::Decode(bytes, error);
    EXPECT_FALSE(log.has_value());
    EXPECT_FALSE(error.empty());
    return error;
}

} // namespace

TEST(InputLog, EveryEventReadsBackAsItWasWrittenWholeOrChunkByChunk)
{
    const InputLog log = SampleLog();
    std::string error;
    auto whole = InputLog::Decode(log.Encode(), error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(*whole, log);

    // As a game writes it: the head, then chunks as frames pass, a mark closing each.
    std::vector<uint8_t> grown = InputLog::EncodeHead(log.header);
    grown = Append(grown, InputLog::EncodeChunk(std::span(log.entries).first(2), 0, 5));
    // A stretch with no input still gets a chunk, holding just its closing mark, so the log shows
    // that frames 5 to 8 went by.
    grown = Append(grown, InputLog::EncodeChunk({}, 5, 8));
    grown = Append(grown, InputLog::EncodeChunk(std::span(log.entries).subspan(2, 2), 8, 65));
    // Each chunk begins at the frame where the one before it ended, and its events lie beyond that
    // frame.
    grown = Append(grown, InputLog::EncodeChunk(std::span(log.entries).subspan(4), 65, 400));
    auto chunked = InputLog::Decode(grown, error);
    ASSERT_TRUE(chunked) << error;
    EXPECT_EQ(*chunked, log);
}

TEST(InputLog, AHeadAloneIsALogThatReachedNoFrame)
{
    // A mark has to move the log on, so a log still at frame 0 has no chunk to write.
    InputLog log;
    log.header = SampleLog().header;
    std::string error;
    auto read = InputLog::Decode(log.Encode(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->lastFrame, 0);
    EXPECT_TRUE(read->entries.empty());
    EXPECT_EQ(read->header, log.header);
}

TEST(InputLog, ALogCutAtAFrameKeepsTheEventsUpToItAndReachesIt)
{
    const InputLog cut = SampleLog().Through(70);
    EXPECT_EQ(cut.lastFrame, 70);
    // The frame of the cut is included: two events at 3, two at 9 and the one at 70.
    ASSERT_EQ(cut.entries.size(), 5u);
    EXPECT_EQ(cut.entries.back().frame, 70);
    // A cut beyond the end does not stretch the log; it stays at 400.
    EXPECT_EQ(SampleLog().Through(10'000).lastFrame, 400);
}

TEST(InputLog, EveryByteChangedOrCutMakesTheWholeLogRefused)
{
    const std::vector<uint8_t> bytes = SampleLog().Encode();
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<uint8_t> flipped = bytes;
        // A single changed bit is enough, in the head as much as in the chunk.
        flipped[at] ^= 0x10;
        std::string error;
        EXPECT_FALSE(InputLog::Decode(flipped, error)) << "byte " << at;
    }
    // Every cut inside the chunk; a cut right after the head is a log that reached no frame.
    const size_t head = InputLog::EncodeHead(SampleLog().header).size();
    // Stops one short of the full size, since the whole log is the one that reads.
    for (size_t length = 0; length < bytes.size(); ++length) {
        if (length == head)
            continue;
        std::string error;
        EXPECT_FALSE(InputLog::Decode(std::span(bytes).first(length), error)) << "cut at " << length;
    }
}

TEST(InputLog, WellCheckedChunksThatDoNotMakeSenseAreRefused)
{
    const auto head = InputLog::EncodeHead(SampleLog().header);
    struct Case {
        const char* what;
        std::vector<uint8_t> payload;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"no records", {}, "a chunk of 0 bytes"},
        {"an event and no mark", {1, 2, 3, 1}, "without its closing mark"},
        {"a mark in the middle", {1, 0, 0, 2, 1, 1}, "a mark before the end"},
        {"a mark going nowhere", {0, 0}, "does not move the log on"},
        {"an unknown kind", {1, 9}, "a record kind 9"},
        {"a key out of range", {1, 2, 99, 1, 0, 0}, "a key 99"},
        {"a key state of 2", {1, 2, 3, 2, 0, 0}, "a key's state 2"},
        {"a touch phase of 7", {1, 1, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "a touch phase 7"},
        {"a touch at infinity", {1, 1, 0, 0, 0, 0, 0, 0x80, 0x7f, 0, 0, 0, 0, 0, 0}, "a touch's x"},
        {"a window of width 0", {1, 5, 0, 0, 1, 0, 0, 0}, "a window width 0"},
        {"a frame past the limit", {0xff, 0xff, 0xff, 0xff, 0x7f, 0}, "a frame past"},
        {"a number that runs on", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0}, "runs on too long"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = head;
        bytes = Append(bytes, c.payload.empty() ? std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0} : RawChunk(c.payload));
        // The reason is checked too, because a payload turned down on other grounds would not show
        // that this rule is kept.
        EXPECT_NE(Refusal(bytes).find(c.reason), std::string::npos) << c.what << ": " << Refusal(bytes);
    }
    // An event in a frame the chunk before already reached.
    auto first = InputLog::EncodeChunk({}, 0, 10);
    // Steps on by no frames from 10, where the first chunk already ended.
    auto again = RawChunk({0, 4, 1, 1});
    EXPECT_NE(Refusal(Append(Append(head, first), again)).find("already reached"), std::string::npos);
}

TEST(InputLog, OtherFilesAreRefusedBeforeTheirRecordsAreRead)
{
    std::vector<uint8_t> bytes = SampleLog().Encode();
    std::vector<uint8_t> magic = bytes;
    magic[0] = 'Z';
    EXPECT_NE(Refusal(magic).find("not an input log"), std::string::npos);
    std::vector<uint8_t> version = bytes;
    version[4] = 2;
    EXPECT_NE(Refusal(version).find("another version"), std::string::npos);
    // These bytes do not start like a log either, so this reason shows that the size is looked at
    // first.
    EXPECT_NE(Refusal(std::vector<uint8_t>(InputLog::MaxBytes + 1, 0)).find("larger than"), std::string::npos);
    // Three bytes are too few even for the next chunk's length, and a finished log followed by
    // extra bytes is refused as a whole.
    std::vector<uint8_t> trailing = Append(bytes, {1, 2, 3});
    EXPECT_NE(Refusal(trailing).find("ends inside"), std::string::npos);
}

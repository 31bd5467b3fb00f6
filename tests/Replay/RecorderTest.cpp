/*
 * Feeds a recorder numbered frames and game events by hand, without a game, and compares the log
 * in memory with the one on disk. The log in memory takes in events from the first frame on, while
 * the file exists only between the start of a game and its end. The file trails by at least one
 * frame until a flush, because a frame counts as run only when the next one is reported. Frame
 * numbers must therefore be passed in order, and the game events are broadcast after the frame
 * they belong to.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Replay/Recorder.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Replay::InputLog;
using Replay::Recorder;

namespace {

const Engine::InputEvent kTap = Engine::TouchEvent{0, Engine::TouchPhase::Began, 5, 6};
const Engine::InputEvent kKey = Engine::KeyEvent{Engine::Key::Space, true};

class RecorderTest : public ::testing::Test {
protected:
    // The resource hash is left unset, so a test can see whether the recorder fills it in.
    InputLog Header() const
    {
        InputLog log;
        log.header.seed = 3;
        log.header.width = 800;
        log.header.height = 600;
        return log;
    }
    // Runs frames from..to with no events.
    void Quiet(Recorder& recorder, int64_t from, int64_t to)
    {
        // Both ends are included: Quiet(recorder, 8, 66) reports 59 frames.
        for (int64_t f = from; f <= to; ++f)
            recorder.OnFrame(f, {});
    }
    std::optional<InputLog> Saved() const
    {
        std::string error;
        return Replay::SavedGame::Read(path, error);
    }
    // The mode lets the message go out even when nobody listens for it.
    static void Broadcast(const char* name) { Common::Messenger<>::Broadcast(name, Common::MessengerMode::DONT_REQUIRE_LISTENER); }

    Testing::TempFolder folder;
    // Built from the folder, so it must stay declared after it.
    std::string path = Replay::SavedGame::PathIn(folder.Path());
    Loader::ContentHash resources = [] {
        Loader::ContentHash h;
        h.fill(7);
        return h;
    }();
};

} // namespace

TEST_F(RecorderTest, EveryFramesEventsAreLoggedAtItsNumberAndNothingIsSavedOutsideAGame)
{
    Recorder recorder(Header(), path, false);
    recorder.OnFrame(1, {});
    recorder.OnFrame(2, std::vector{kTap, kKey});
    recorder.OnFrame(3, std::vector{kKey});
    recorder.Flush(3);
    const InputLog& log = recorder.Log();
    // Frame 1 had no events and leaves no entry; frame 2 gives two and frame 3 one, in the order
    // they were passed.
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0], (Replay::LogEntry{2, kTap}));
    EXPECT_EQ(log.entries[2], (Replay::LogEntry{3, kKey}));
    EXPECT_EQ(log.lastFrame, 3);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the home screen keeps nothing";
}

TEST_F(RecorderTest, AGameIsSavedFromItsStartAFrameAfterItHasRunAndGoesWhenItEnds)
{
    int asked = 0;
    // The callback supplies the resource hash and counts its calls; by the flush at frame 68 it
    // must have been called once.
    Recorder recorder(Header(), path, false, [&] {
        ++asked;
        return resources;
    });
    recorder.OnFrame(1, std::vector{kTap});
    Quiet(recorder, 2, 4);
    recorder.OnFrame(5, std::vector{kKey});
    Broadcast(MessengerEventDef::GAME_START);
    // Written whole up to the frame before: the one running may yet bring the program down.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->lastFrame, 4);
    EXPECT_EQ(Saved()->entries.size(), 1u);
    EXPECT_EQ(Saved()->header.resources, resources);
    recorder.OnFrame(6, {});
    EXPECT_EQ(Saved()->lastFrame, 5) << "frame 5 and its key once it has run";
    EXPECT_EQ(Saved()->entries.size(), 2u);
    // Reporting frame 7 completes frame 6, which was quiet, so nothing is written. The tap of
    // frame 7 reaches the file when frame 8 is reported.
    recorder.OnFrame(7, std::vector{kTap});
    EXPECT_EQ(Saved()->lastFrame, 5) << "quiet frames wait";
    Quiet(recorder, 8, 66);
    EXPECT_EQ(Saved()->lastFrame, 7);
    // Reporting frame 68 completes frame 67, which is 60 frames after the last one written (67 -
    // 7), so a mark is due although nothing happened. At 66 only frame 65 was complete, 58 frames
    // on.
    Quiet(recorder, 67, 68);
    EXPECT_EQ(Saved()->lastFrame, 67) << "a mark at least every " << Recorder::MarkEveryFrames << " frames";
    // A flush includes the frame it names, so for once the file and the log in memory are equal.
    recorder.Flush(68);
    EXPECT_EQ(*Saved(), recorder.Log());
    EXPECT_EQ(asked, 1);

    Broadcast(MessengerEventDef::MAP_RESET);
    EXPECT_FALSE(std::filesystem::exists(path)) << "an ended game is not offered";
    // Logged in memory although no file is kept. The next save needs it, since a replay has to run
    // from the first frame.
    recorder.OnFrame(69, std::vector{kKey});
    recorder.OnFrame(70, {});
    EXPECT_FALSE(std::filesystem::exists(path));
    Broadcast(MessengerEventDef::GAME_START);
    ASSERT_TRUE(Saved()) << "the next game is saved with everything since the start";
    EXPECT_EQ(Saved()->lastFrame, 69);
    // The key of frame 69 joins those of frames 1, 5 and 7, and frame 70 is still running, hence
    // 69 as the last frame.
    EXPECT_EQ(Saved()->entries.size(), 4u);
}

TEST_F(RecorderTest, AResumedGameGoesOnInTheSameFileFromItsLastFrame)
{
    InputLog saved = Header();
    saved.header.resources = resources;
    saved.entries = {{4, kTap}};
    saved.lastFrame = 10;
    folder.WriteFile(Replay::SavedGame::FILE_NAME, [&] {
        auto bytes = saved.Encode();
        return std::string(bytes.begin(), bytes.end());
    }());
    Recorder recorder(saved, path, true);
    // The frames played again are the log's own.
    for (int64_t f = 1; f <= 10; ++f)
        recorder.OnFrame(f, f == 4 ? std::vector{kTap} : std::vector<Engine::InputEvent>{});
    Broadcast(MessengerEventDef::GAME_START);
    // Equality shows that the tap of frame 4 was not logged a second time while the ten frames
    // were played again.
    EXPECT_EQ(recorder.Log(), saved);
    recorder.OnFrame(11, std::vector{kKey});
    recorder.OnFrame(12, {});
    auto read = Saved();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lastFrame, 11);
    EXPECT_EQ(read->entries, (std::vector<Replay::LogEntry>{{4, kTap}, {11, kKey}}));
}

/*
 * Checks how a saved log is found, refused or put together on disk, using small logs and no
 * running game. Loading compares the log's resource hash with the one passed in: a match returns
 * the log and leaves the file, while an unusable file is renamed, with a reason and a warning. The
 * last test builds a file piece by piece, as a recorder does, and reads it back as one log.
 */
#include "Engine/Log.h"
#include "Replay/SavedGame.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Kestrola::Vexo;
using Replay::InputLog;
using Replay::SavedGame;

namespace {

// Each byte of the hash is the same, which makes it easy to spot in a message: Resources(2) shows
// as 0202020202020202.
Loader::ContentHash Resources(uint8_t fill)
{
    Loader::ContentHash hash;
    hash.fill(fill);
    return hash;
}

// Two such logs differ only in their resource hash. The last frame, 90, lies well after the last
// event at 13, so losing the quiet tail would show in a comparison.
InputLog Game(uint8_t resources)
{
    InputLog log;
    log.header.resources = Resources(resources);
    log.header.seed = 9;
    log.header.width = 1280;
    log.header.height = 720;
    log.entries = {{12, Engine::TouchEvent{0, Engine::TouchPhase::Began, 10, 20}},
                   {13, Engine::TouchEvent{0, Engine::TouchPhase::Ended, 10, 20}}};
    log.lastFrame = 90;
    return log;
}

std::string Bytes(const InputLog& log)
{
    auto bytes = log.Encode();
    return {bytes.begin(), bytes.end()};
}

class SavedGameTest : public ::testing::Test {
protected:
    // Joined without a separator, so the folder's path has to end in one.
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.Path() + name); }

    Testing::TempFolder folder;
};

} // namespace

TEST_F(SavedGameTest, AWholeLogOfTheseResourcesIsOffered)
{
    folder.WriteFile(SavedGame::FILE_NAME, Bytes(Game(1)));
    SavedGame::Found found = SavedGame::Load(folder.Path(), Resources(1));
    ASSERT_TRUE(found.log);
    EXPECT_EQ(*found.log, Game(1));
    EXPECT_EQ(found.refusal, SavedGame::Refusal::None);
    EXPECT_TRUE(Exists(SavedGame::FILE_NAME)) << "the file stays until its game ends";
}

TEST_F(SavedGameTest, NoFolderOrNoFileIsNoSavedGame)
{
    // An empty folder path means that nothing is kept, and it gives the same answer as a folder
    // without the file.
    EXPECT_EQ(SavedGame::Load("", Resources(1)).refusal, SavedGame::Refusal::Missing);
    EXPECT_EQ(SavedGame::Load(folder.Path(), Resources(1)).refusal, SavedGame::Refusal::Missing);
    EXPECT_EQ(SavedGame::PathIn(""), "");
}

TEST_F(SavedGameTest, ADamagedLogOrOneOfOtherDataIsRefusedWholeAndKeptAside)
{
    struct Case {
        const char* what;
        std::string bytes;
        SavedGame::Refusal refusal;
        const char* keptAs;
        const char* reason;
    };
    std::string cut = Bytes(Game(1));
    // A single missing byte is enough: the log is refused whole, and the part that could still be
    // read is not offered.
    cut.pop_back();
    const std::vector<Case> cases{
        {"a cut log", cut, SavedGame::Refusal::Damaged, "voyage.replay.damaged", "ends inside"},
        {"text", "not a log at all: " + std::string(80, 'x'), SavedGame::Refusal::Damaged,
         "voyage.replay.damaged", "not an input log"},
        {"an empty file", "", SavedGame::Refusal::Damaged, "voyage.replay.damaged", "ends inside"},
        {"other resources", Bytes(Game(2)), SavedGame::Refusal::OtherData, "voyage.replay.other",
         "other game data (resources 0202020202020202, these are 0101010101010101)"},
    };
    // The cases share one folder. Three of them are kept under the same name, so the comparison of
    // bytes also shows that a later refused file replaces the earlier one.
    for (const Case& c : cases) {
        folder.WriteFile(SavedGame::FILE_NAME, c.bytes);
        // Must exist before the load, or the warning would be logged with nothing to catch it.
        Engine::LogCapture log;
        SavedGame::Found found = SavedGame::Load(folder.Path(), Resources(1));
        EXPECT_FALSE(found.log) << c.what;
        EXPECT_EQ(found.refusal, c.refusal) << c.what;
        EXPECT_EQ(found.keptAs, c.keptAs) << c.what;
        // Only part of the reason is compared, so its wording around that part may change.
        EXPECT_NE(found.reason.find(c.reason), std::string::npos) << c.what << ": " << found.reason;
        EXPECT_FALSE(Exists(SavedGame::FILE_NAME)) << c.what << ": never offered again";
        EXPECT_EQ(folder.ReadFile(c.keptAs), c.bytes) << c.what << ": kept as it was";
        EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Warning, "Saved game " + folder.Path() + "voyage.replay refused, "))
            << c.what;
    }
}

TEST_F(SavedGameTest, AFolderOrAnOversizedFileInItsPlaceIsRefused)
{
    std::filesystem::create_directories(folder.Path() + SavedGame::FILE_NAME);
    EXPECT_EQ(SavedGame::Load(folder.Path(), Resources(1)).reason, "a folder, not a file");
    // Even a folder is moved out of the way, which frees the name for a real save.
    EXPECT_TRUE(Exists("voyage.replay.damaged"));
    folder.WriteFile(SavedGame::FILE_NAME, "");
    // Grows the empty file to 16777217 bytes, one past the limit, without writing them out. A file
    // of exactly MaxBytes would not be refused for its size.
    std::filesystem::resize_file(folder.Path() + SavedGame::FILE_NAME, InputLog::MaxBytes + 1);
    EXPECT_EQ(SavedGame::Load(folder.Path(), Resources(1)).reason, "larger than 16777216 bytes");
}

TEST_F(SavedGameTest, ALogFileWrittenWholeThenAppendedToReadsAsOneLog)
{
    const InputLog game = Game(1);
    // The subfolder does not exist yet, so writing the log has to create it.
    Replay::LogFile file(SavedGame::PathIn(folder.Path() + "deeper/"));
    ASSERT_TRUE(file.Write(InputLog::EncodeHead(game.header)));
    // The first chunk carries both events and reaches frame 40. The second has no events and only
    // moves the end to 90, without which the log would not equal the original.
    ASSERT_TRUE(file.Append(InputLog::EncodeChunk(game.entries, 0, 40)));
    ASSERT_TRUE(file.Append(InputLog::EncodeChunk({}, 40, 90)));
    std::string error;
    auto read = SavedGame::Read(file.Path(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, game);
    // The size the file object keeps must count the head and both chunks, not just the last write.
    EXPECT_EQ(file.Size(), std::filesystem::file_size(file.Path()));
    file.Remove();
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
}

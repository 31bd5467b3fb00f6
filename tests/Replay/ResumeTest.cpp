/*
 * Checks that a game resumed from its saved log is the same game as one never interrupted. The
 * fixture plays one game, copies its file halfway and takes a snapshot at the end. The main test
 * then cuts the log at several frames, resumes each cut in a new folder, feeds in the remaining
 * events at their recorded frames and compares snapshot and file. The other tests cover the offer
 * on the home screen: replaced by a new game, or absent without a file.
 */
#include "AutoPlay/GameSummary.h"
#include "Logic/Time/TimeLogic.h"
#include "Replay/SavedGame.h"
#include "ScreenSession.h"
#include "UI/Save/SaveOffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using Replay::InputLog;
using Replay::SavedGame;

namespace {

// What must be the same where two games meet: the state's hash, the calendar to the
// nanosecond with its pauses, the open windows and the whole screen.
struct Snapshot {
    uint64_t hash = 0;
    int64_t elapsed = 0;
    int32_t pauses = 0;
    int windows = 0;
    std::string screen;
    bool operator==(const Snapshot&) const = default;
};

// Needs a started game, because the clock is used without a null check. The values follow the
// order of the fields, so a field added or moved there must be changed here too.
Snapshot Take(Testing::ScreenSession& game)
{
    return {AutoPlay::CaptureGameSummary().hash, TimeLogic::CurElapsedTime(), TimeLogic::Clock()->PauseDepth(),
            UI::UIWindows::CurShowWindowCount(), game.Driver().Dump()};
}

void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "hash " << s.hash << " elapsed " << s.elapsed << " pauses " << s.pauses << " windows " << s.windows;
}

// The first line where two screens differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a), right(b);
    // Runs until both texts are used up. A read past the end leaves the line empty, so the longer
    // screen differs at its first extra line that is not empty.
    for (int line = 1; left || right; ++line) {
        std::string l, r;
        std::getline(left, l);
        std::getline(right, r);
        if (l != r)
            return "screen line " + std::to_string(line) + ":\n  " + l + "\n  " + r;
    }
    return "the same screen";
}

void WriteLog(const Testing::TempFolder& folder, const InputLog& log)
{
    auto bytes = log.Encode();
    folder.WriteFile(SavedGame::FILE_NAME, std::string(bytes.begin(), bytes.end()));
}

InputLog ReadSaved(const Testing::TempFolder& folder)
{
    std::string error;
    auto log = SavedGame::Read(SavedGame::PathIn(folder.Path()), error);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. On
    // failure the caller gets an empty log and goes on.
    EXPECT_TRUE(log) << error;
    return log.value_or(InputLog{});
}

// One game played by clicks and kept as it went; where it ended and what it was there.
class ResumeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Local to SetUp, so this session has ended and the process is reset before the test body
        // opens its own. Only the folders and the recorded values remain.
        Testing::ScreenSession game(played);
        game.LogIn();
        game.StartGame();
        gameStart = game.Frame();
        game.PlayAround(20);
        // What a crash here would leave: the file as it is while the game goes on.
        crashed.WriteFile(SavedGame::FILE_NAME, played.ReadFile(SavedGame::FILE_NAME));
        // Play must go on after the copy is taken; otherwise the copied file and the final one
        // would not differ in length.
        game.PlayAround(20);
        end = game.Frame();
        atEnd = Take(game);
    }

    Testing::TempFolder played;
    Testing::TempFolder crashed;
    int64_t gameStart = 0;
    int64_t end = 0;
    Snapshot atEnd;
};

} // namespace

TEST_F(ResumeTest, AGameResumedAtAnyFrameEndsAsTheUnbrokenGame)
{
    const InputLog whole = ReadSaved(played);
    ASSERT_EQ(whole.lastFrame, end) << "kept to its last frame";
    ASSERT_GT(whole.entries.size(), 40u);
    ASSERT_GT(atEnd.elapsed, 20'000'000'000) << "the calendar ran";
    // Takes the first Escape pressed more than 600 frames into the game and goes five frames on.
    // If there is none the result is 0, which the assertion below catches.
    const int64_t quitOpen = [&] {
        // A frame where the quit question stands open over the game.
        for (const auto& entry : whole.entries)
            if (entry.frame > gameStart + 600 && std::holds_alternative<Engine::KeyEvent>(entry.event) &&
                std::get<Engine::KeyEvent>(entry.event).key == Engine::Key::Escape)
                return entry.frame + 5;
        return int64_t{0};
    }();
    ASSERT_GT(quitOpen, 0);
    const InputLog atCrash = ReadSaved(crashed);
    // The copy was taken after 20 rounds of 60 frames, about 1200, so the file may trail the game
    // but by fewer than 200 frames.
    ASSERT_GT(atCrash.lastFrame, gameStart + 1000);
    // Cutting the full log at the frame the copy reached must give the copy exactly, so nothing
    // written early was changed later.
    ASSERT_EQ(atCrash, whole.Through(atCrash.lastFrame)) << "the file held every frame it reached";
    // The cuts include the frame right after the start, one with the question open, the halfway
    // file and the very end, where no frame is left to play.
    for (int64_t at : {gameStart + 1, quitOpen, atCrash.lastFrame, (gameStart + end) / 2, end - 1, end}) {
        SCOPED_TRACE("resumed at frame " + std::to_string(at));
        Testing::TempFolder user;
        // Here the copied file itself is used and not a log encoded anew, so the bytes written
        // during play are what gets resumed.
        if (at == atCrash.lastFrame)
            user.WriteFile(SavedGame::FILE_NAME, crashed.ReadFile(SavedGame::FILE_NAME));
        else
            WriteLog(user, whole.Through(at));
        // The seed 999 differs from the 11 the game was played with, so the resumed game can only
        // match if its seed comes from the log.
        Testing::ScreenSession game(user, 999);
        game.LogIn();
        EXPECT_TRUE(UI::Save::SaveOffer::Offered());
        ASSERT_TRUE(game.Driver().Click("view_mode.resume.ResumeBtn"));
        ASSERT_EQ(game.Frame(), at) << "back at the frame the log reached";
        // The rest of the game as the player played it.
        for (int64_t frame = at + 1; frame <= end; ++frame) {
            std::vector<Engine::InputEvent> events;
            for (const auto& entry : whole.entries)
                if (entry.frame == frame)
                    events.push_back(entry.event);
            game.Play().RunFrame(events);
        }
        // Taken before quitting, at the same point as the snapshot in SetUp.
        const Snapshot resumed = Take(game);
        EXPECT_EQ(resumed, atEnd) << FirstDifference(resumed.screen, atEnd.screen);
        EXPECT_TRUE(game.Session().LastResumeMs() > 0);
        game.Play().Quit();
        EXPECT_EQ(ReadSaved(user), whole) << "the resumed game went on in the same file";
    }
}

TEST_F(ResumeTest, TheSavedGameIsOfferedOnceAndANewGameTakesItsPlace)
{
    Testing::ScreenSession game(played);
    game.LogIn();
    EXPECT_EQ(game.Driver().Text("view_mode.resume.ResumeBtn.title"), "继续航行");
    ASSERT_TRUE(game.Driver().Driver().CanClick(game.Driver().Driver().Find("view_mode.resume.ResumeBtn")));
    // Another mode and country than the fixture's game, started in the folder that still holds
    // that game's file.
    game.StartGame("mode1", "regime1");
    EXPECT_FALSE(UI::Save::SaveOffer::Offered());
    game.Driver().RunFrames(2);
    game.Play().Quit();
    const InputLog fresh = ReadSaved(played);
    EXPECT_EQ(fresh.header.seed, 11u);
    EXPECT_TRUE(fresh.header.resumeOffered) << "a replay shows the offer as it was";
    EXPECT_EQ(fresh.lastFrame, game.Frame());
    // The file must equal the new game's own log, so nothing of the replaced game is left in it.
    EXPECT_EQ(fresh, game.Play().Log());
}

TEST(ResumeOffer, NoSavedGameNoButton)
{
    Testing::TempFolder user;
    Testing::ScreenSession game(user);
    game.LogIn();
    auto button = game.Driver().Driver().Find("view_mode.resume.ResumeBtn");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsVisibleInTree());
    // Resuming directly, without the button, must also be turned down when there is nothing to
    // resume.
    EXPECT_FALSE(game.Session().Resume());
    EXPECT_FALSE(std::filesystem::exists(SavedGame::PathIn(user.Path()))) << "the home screen keeps nothing";
}

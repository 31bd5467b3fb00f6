/*
 * Drives a headless session through Escape, the quit question and what the player's folder holds
 * afterwards. Keys and clicks go in through the driver, frames then run so that the windows can
 * react, and only after that is the state checked. Leaving is tested from both ends: the session
 * reports that quitting was asked and the saved log reaches the last frame, then a second session
 * over the same folder resumes there. Unusable saves are planted in the folder before a session
 * starts, and the home screen must explain them.
 */
#include "Logic/Time/TimeLogic.h"
#include "Replay/SavedGame.h"
#include "ScreenSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;

namespace {

class QuitTest : public ::testing::Test {
protected:
    bool QuestionOpen()
    {
        // The lookup may give null, so a window that is not there counts as closed, just like one
        // that is hidden.
        auto window = game.Driver().Driver().Find("QuitConfirmWindow");
        return window && window->IsVisibleInTree();
    }
    // Without a clock the depth reads as 0, so zero alone does not prove that a game is running.
    int32_t Pauses() const { return TimeLogic::Clock() ? TimeLogic::Clock()->PauseDepth() : 0; }

    // Must stay above the session, which takes the folder in its constructor; members are also
    // destroyed in reverse order, so the folder outlives the session.
    Testing::TempFolder user;
    Testing::ScreenSession game{user};
};

} // namespace

TEST_F(QuitTest, EscapeInAGameAsksBeforeLeavingAndTheGameWaitsMeanwhile)
{
    game.LogIn();
    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    EXPECT_FALSE(QuestionOpen()) << "nothing to leave on the home screen";
    game.StartGame();
    ASSERT_EQ(Pauses(), 0);

    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    ASSERT_TRUE(QuestionOpen());
    EXPECT_EQ(Pauses(), 1) << "the calendar waits";
    ASSERT_TRUE(game.Driver().Click("QuitConfirmWindow.backBtn"));
    game.Driver().RunFrames(10);
    EXPECT_FALSE(QuestionOpen());
    EXPECT_EQ(Pauses(), 0);

    // One Escape opens the question and the next closes it, so the pair ends with it closed.
    // Without the frames between them the second key could arrive before the window stands.
    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    EXPECT_FALSE(QuestionOpen()) << "Escape closes it as its close button does";

    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    ASSERT_TRUE(game.Driver().Click("QuitConfirmWindow.QuitBtn"));
    // Three steps are asked for but only one frame is run, the one in which the click on the
    // button is acted on.
    EXPECT_EQ(game.Session().RunSteps(3, {}), 1) << "the window's loop stops after the frame";
    EXPECT_TRUE(game.Session().QuitAsked());
    // Has to come before the file is read: the recorder writes behind the running frame, so the
    // last frames may not be in the file until the game is quit.
    game.Play().Quit();
    std::string error;
    auto saved = Replay::SavedGame::Read(Replay::SavedGame::PathIn(user.Path()), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->lastFrame, game.Frame()) << "the game is kept to its last frame";
}

TEST(QuitAndGoOn, AGameLeftByItsQuestionGoesOnWhereItWasLeft)
{
    Testing::TempFolder user;
    int64_t left = 0;
    {
        // The inner scope ends the first session, whose destructor resets the process, before the
        // second one starts. The folder is declared outside it because the save must survive.
        Testing::ScreenSession game(user);
        game.LogIn();
        game.StartGame();
        game.Driver().RunSeconds(3);
        game.Driver().PressKey(Engine::Key::Escape);
        game.Driver().RunFrames(10);
        ASSERT_TRUE(game.Driver().Click("QuitConfirmWindow.QuitBtn"));
        game.Session().RunSteps(1, {});
        ASSERT_TRUE(game.Session().QuitAsked());
        // Taken after the quitting step, so the resumed game must come back to the very frame that
        // held the click.
        left = game.Frame();
    }
    Testing::ScreenSession game(user);
    game.LogIn();
    ASSERT_TRUE(game.Driver().Click("view_mode.resume.ResumeBtn"));
    ASSERT_EQ(game.Frame(), left);
    auto question = game.Driver().Driver().Find("QuitConfirmWindow");
    EXPECT_TRUE(!question || !question->IsVisibleInTree()) << "the question was answered";
    // Three steps give three frames here, where a quit carried over from the log would have cut
    // them to one.
    EXPECT_EQ(game.Session().RunSteps(3, {}), 3) << "the 离开游戏 played again does not end this run";
    EXPECT_FALSE(game.Session().QuitAsked());
}

TEST_F(QuitTest, EscapeWithAWindowOpenClosesItAndAsksNothing)
{
    game.LogIn();
    game.StartGame();
    // The first year's words open over the game.
    game.Driver().RunSeconds(13);
    // With exactly one window open, Escape has something to close; the count of 0 afterwards shows
    // that the same key did not also bring up the question.
    ASSERT_EQ(UI::UIWindows::CurShowWindowCount(), 1);
    ASSERT_FALSE(QuestionOpen());
    game.Driver().PressKey(Engine::Key::Escape);
    game.Driver().RunFrames(10);
    EXPECT_EQ(UI::UIWindows::CurShowWindowCount(), 0);
    EXPECT_FALSE(QuestionOpen());
}

TEST(RefusedSave, ADamagedSaveOrOneOfOtherDataIsKeptAsideAndTheHomeScreenSaysSo)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* keptAs;
        const char* note;
    };
    // A log that encodes properly and differs from a usable one in its resource hash, so it is
    // refused for its data and not for damage.
    Replay::InputLog other;
    other.header.resources.fill(1);
    other.header.width = 1280;
    other.header.height = 720;
    const auto otherBytes = other.Encode();
    const std::vector<Case> cases{
        {"damaged", "VXRL and then nothing that reads", "voyage.replay.damaged",
         "上次的航行存档已损坏，无法继续；原文件已另存为 voyage.replay.damaged"},
        {"other data", std::string(otherBytes.begin(), otherBytes.end()), "voyage.replay.other",
         "上次的航行存档来自另一版本的游戏数据，无法继续；原文件已另存为 voyage.replay.other"},
    };
    for (const Case& c : cases) {
        Testing::TempFolder user;
        user.WriteFile(Replay::SavedGame::FILE_NAME, c.bytes);
        Testing::ScreenSession game(user);
        game.LogIn();
        EXPECT_FALSE(game.Session().Offered()) << c.what;
        auto button = game.Driver().Driver().Find("view_mode.resume.ResumeBtn");
        // The button has to exist and be hidden. Checking visibility alone would not tell a hidden
        // button from a wrong path.
        ASSERT_TRUE(button) << c.what;
        EXPECT_FALSE(button->IsVisibleInTree()) << c.what;
        EXPECT_EQ(game.Driver().Text("view_mode.resume.note"), c.note) << c.what;
        EXPECT_EQ(user.ReadFile(c.keptAs), c.bytes) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Replay::SavedGame::PathIn(user.Path()))) << c.what;
    }
}

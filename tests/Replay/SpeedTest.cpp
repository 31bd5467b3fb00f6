/*
 * Checks that game speed changes only how many frames a step of the window's loop runs, never the
 * outcome. The same scripted game is played at three speeds, with the inputs tied to frame numbers
 * and not to steps, and must end in the same frame, state hash and calendar time. The log of the
 * fastest run is then replayed to the same hash. A second test works the speed and pause buttons
 * on the main screen and checks that keys and buttons show one shared state.
 */
#include "AutoPlay/GameSummary.h"
#include "Logic/Time/TimeLogic.h"
#include "ScreenSession.h"
#include "Toolkit/Button.h"
#include "UI/Speed/GameSpeed.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using UI::Speed::GameSpeed;

namespace {

struct SpeedRun {
    uint64_t hash = 0;
    int64_t elapsed = 0;
    int64_t frame = 0;
    // Counts steps of the loop, not frames; this is the one value expected to differ between the
    // speeds.
    int steps = 0;
    Replay::InputLog log;
};

Engine::InputEvent Key(Engine::Key key) { return Engine::KeyEvent{key, true}; }
Engine::InputEvent Touch(Engine::TouchPhase phase, float x, float y) { return Engine::TouchEvent{0, phase, x, y}; }

// A game started by clicks, one speed key, then the window's loop for 2400 frames in steps
// of the fixed step, the same inputs at the same frames whatever the speed: each falls on the
// first frame of a step at ×1, ×2 and ×4.
SpeedRun PlayAt(Engine::Key speedKey)
{
    Testing::TempFolder user;
    Testing::ScreenSession game(user);
    game.LogIn();
    game.StartGame();
    SpeedRun run;
    // The comparison adds 1 if the step ran at all, however many frames it took. This step is the
    // extra one in the totals at the end.
    run.steps += game.Session().RunSteps(1, std::vector{Key(speedKey)}) > 0;
    // Counted from after the speed key's step, so the inputs below have the same distance from the
    // start of play in every run.
    const int64_t first = game.Frame() + 1;
    std::map<int64_t, std::vector<Engine::InputEvent>> inputs;
    std::set<int64_t> closeWindows;
    // The offsets 4 * k are multiples of 4, as is the 20 added for closing, so they fall on the
    // first frame of a step even at ×4. For k = 40 the tap comes 160 frames in, at x = 300 + 520 =
    // 820 and y = 200 + 280 = 480.
    for (int64_t k = 0; k < 600; k += 40) {
        const float x = static_cast<float>(300 + 13 * k % 700), y = static_cast<float>(200 + 7 * k % 400);
        inputs[first + 4 * k] = {Touch(Engine::TouchPhase::Began, x, y), Touch(Engine::TouchPhase::Ended, x, y)};
        closeWindows.insert(first + 4 * k + 20);
    }
    // The first Space pauses and the second, 400 frames later, resumes. Frames still run during
    // the pause, only the calendar stands.
    inputs[first + 400] = {Key(Engine::Key::Space)};
    inputs[first + 800] = {Key(Engine::Key::Space)};
    // The last frame itself is included. 2400 divides by 1, 2 and 4, so every speed lands exactly
    // on it.
    const int64_t end = first + 2400 - 1;
    while (game.Frame() < end) {
        const int64_t next = game.Frame() + 1;
        // Only the first frame of a step is looked up. At ×4 an input placed at first + 2 would
        // never be sent, so new inputs need offsets divisible by 4.
        std::vector<Engine::InputEvent> events = inputs[next];
        // What a tap opened is closed: the same in every run, as the games are the same.
        if (closeWindows.contains(next) && UI::UIWindows::CurShowWindowCount() > 0)
            events.push_back(Key(Engine::Key::Escape));
        const int ran = game.Session().RunSteps(1, events);
        EXPECT_EQ(ran, GameSpeed::Speed());
        ++run.steps;
    }
    run.frame = game.Frame();
    run.hash = AutoPlay::CaptureGameSummary().hash;
    run.elapsed = TimeLogic::CurElapsedTime();
    game.Play().Quit();
    // Copied out while the session is alive, since it ends when this function returns.
    run.log = game.Play().Log();
    return run;
}

} // namespace

TEST(GameSpeedInTheWindowsLoop, TwoAndFourFramesAStepEndAsOneFrameAStep)
{
    // The runs follow one another, and each session resets the process as it ends, so no run
    // starts from another's state.
    const SpeedRun x1 = PlayAt(Engine::Key::Num1);
    const SpeedRun x2 = PlayAt(Engine::Key::Num2);
    const SpeedRun x4 = PlayAt(Engine::Key::Num4);
    ASSERT_GT(x1.elapsed, 25'000'000'000) << "the calendar ran";
    for (const SpeedRun* run : {&x2, &x4}) {
        EXPECT_EQ(run->frame, x1.frame);
        EXPECT_EQ(run->hash, x1.hash);
        EXPECT_EQ(run->elapsed, x1.elapsed);
    }
    // One step for the speed key plus 2400 / 1, 2400 / 2 and 2400 / 4.
    EXPECT_EQ(x1.steps, 2401);
    EXPECT_EQ(x2.steps, 1201);
    EXPECT_EQ(x4.steps, 601);
    // Played again a frame at a time, the log of a game at ×4 ends as the game did.
    EXPECT_EQ(Testing::ReplayedHash(x4.log), x4.hash);
}

TEST(SpeedControl, TheMainScreensButtonsPauseAndChooseTheSpeedAndFollowTheKeys)
{
    Testing::TempFolder user;
    Testing::ScreenSession game(user);
    game.LogIn();
    game.StartGame();
    auto& driver = game.Driver();
    // Also false when the control is missing or is not a button, so the checks for false do not
    // prove that it exists.
    auto selected = [&](const char* name) {
        auto button = std::dynamic_pointer_cast<Toolkit::Button>(driver.Driver().Find(std::string("view_home.speed.") + name));
        return button && button->Selected();
    };
    EXPECT_TRUE(selected("speed1"));
    EXPECT_EQ(driver.Text("view_home.speed.pauseBtn.title"), "暂停");
    ASSERT_TRUE(driver.Click("view_home.speed.speed4"));
    EXPECT_EQ(GameSpeed::Speed(), 4);
    EXPECT_TRUE(selected("speed4"));
    EXPECT_FALSE(selected("speed1"));
    const int64_t running = TimeLogic::CurElapsedTime();
    ASSERT_TRUE(driver.Click("view_home.speed.pauseBtn"));
    EXPECT_TRUE(GameSpeed::Paused());
    EXPECT_TRUE(selected("pauseBtn"));
    EXPECT_EQ(driver.Text("view_home.speed.pauseBtn.title"), "继续");
    driver.RunFrames(60);
    // The limit is 0.1 seconds in nanoseconds, far less than 60 running frames would add, with
    // some room for time passing before the pause takes hold.
    EXPECT_LE(TimeLogic::CurElapsedTime() - running, 100'000'000) << "paused";
    driver.PressKey(Engine::Key::Space);
    EXPECT_EQ(driver.Text("view_home.speed.pauseBtn.title"), "暂停") << "the keys move the buttons too";
    driver.PressKey(Engine::Key::Num2);
    EXPECT_TRUE(selected("speed2"));
    ASSERT_TRUE(driver.Click("view_home.speed.speed1"));
    // Choosing a speed by button must reach the loop's own frame count, not just the look of the
    // buttons.
    EXPECT_EQ(GameSpeed::FramesPerStep(), 1);
}

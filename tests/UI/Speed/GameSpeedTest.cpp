/*
 * Checks the game's speed and its pause against the calendar. Keys enter through the stage, and
 * the results are read from GameSpeed and from the pause depth of the calendar's clock.
 * TimeLogic::OnStart puts a test into a game; without it the keys do nothing, and a GAME_START
 * broadcast brings speed and pause back to their start. Both GameSpeed and the calendar are
 * static, so the fixture resets them around each test.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/RecordingWindows.h"
#include "Support/StageScope.h"
#include "Toolkit/Stage.h"
#include "UI/Speed/GameSpeed.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using UI::Speed::GameSpeed;

namespace {

class GameSpeedTest : public ::testing::Test {
protected:
    GameSpeedTest()
    {
        Testing::ResetCalendar();
        GameSpeed::Install(scope.Stage());
    }
    // This body runs before the scope member is destroyed, so GameSpeed is reset while the stage
    // it was installed on still exists.
    ~GameSpeedTest() override
    {
        GameSpeed::Reset();
        Testing::ResetCalendar();
    }
    // The release follows at once, so a key that switches, like Space, must act on the press alone
    // or it would switch back.
    void Press(Engine::Key key)
    {
        scope.Stage().HandleInput(Engine::KeyEvent{key, true});
        scope.Stage().HandleInput(Engine::KeyEvent{key, false});
    }
    static int32_t Depth() { return TimeLogic::Clock()->PauseDepth(); }

    Testing::StageScope scope;
};

} // namespace

TEST_F(GameSpeedTest, OutsideAGameTheKeysChangeNothing)
{
    // The result is dropped; the call only brings in the calendar, with no OnStart and so no game.
    TimeLogic::CurLogic();
    for (Engine::Key key : {Engine::Key::Num4, Engine::Key::Space, Engine::Key::Num2}) {
        Press(key);
        EXPECT_EQ(GameSpeed::Speed(), 1);
        EXPECT_FALSE(GameSpeed::Paused());
        EXPECT_EQ(Depth(), 0) << "the calendar untouched";
    }
    EXPECT_EQ(GameSpeed::FramesPerStep(), 1);
}

TEST_F(GameSpeedTest, InAGameTheDigitsChooseTheFramesOfAStep)
{
    TimeLogic::OnStart();
    ASSERT_TRUE(GameSpeed::InGame());
    int told = 0;
    const int listener = GameSpeed::AddListener([&] { ++told; });
    struct Case {
        Engine::Key key;
        int speed;
    };
    // The speed starts at 1, so 4, 2 and 1 are three real changes; with Num1 first the listener
    // would be told only twice.
    for (const Case& c : {Case{Engine::Key::Num4, 4}, Case{Engine::Key::Num2, 2}, Case{Engine::Key::Num1, 1}}) {
        Press(c.key);
        EXPECT_EQ(GameSpeed::Speed(), c.speed);
        EXPECT_EQ(GameSpeed::FramesPerStep(), c.speed);
    }
    EXPECT_EQ(told, 3);
    GameSpeed::SetSpeed(3);
    GameSpeed::SetSpeed(1);
    EXPECT_EQ(told, 3) << "no other speed, and the same one is no change";
    GameSpeed::RemoveListener(listener);
    // Leaves ×1 first, or the reset below would show nothing.
    Press(Engine::Key::Num4);
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::GAME_START, Common::MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_EQ(GameSpeed::Speed(), 1) << "every game starts at ×1";
}

TEST_F(GameSpeedTest, SpaceIsOneOfTheCalendarsPausesNestedWithTheWindows)
{
    TimeLogic::OnStart();
    scope.StepFrames(60);
    Press(Engine::Key::Space);
    EXPECT_TRUE(GameSpeed::Paused());
    EXPECT_EQ(Depth(), 1);
    const int64_t paused = TimeLogic::CurElapsedTime();
    scope.StepFrames(120);
    EXPECT_EQ(TimeLogic::CurElapsedTime(), paused) << "frames go on, the calendar waits";
    // The two pauses overlap instead of closing in reverse order: the depth goes 1, 2, then 1 when
    // Space ends its own, and 0 when the window closes.
    TimeLogic::OnPause(); // a window opens
    Press(Engine::Key::Space);
    EXPECT_FALSE(GameSpeed::Paused());
    EXPECT_EQ(Depth(), 1) << "the window still holds the calendar";
    TimeLogic::OnResume(); // and closes
    EXPECT_EQ(Depth(), 0);
    scope.StepFrames(60);
    // Sixty frames are one second, here in nanoseconds; the 120 frames under the pause add
    // nothing.
    EXPECT_EQ(TimeLogic::CurElapsedTime(), paused + 1'000'000'000);

    Press(Engine::Key::Space);
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::GAME_START, Common::MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_FALSE(GameSpeed::Paused()) << "the next game starts unpaused";
    EXPECT_EQ(Depth(), 1) << "the calendar is the game's to reset, not the speed's";
}

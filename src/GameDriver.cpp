/*
 * Turns a player's actions into input events and plays them through the main loop. Clicks, taps,
 * drags and keys all end in RunFrame, which steps the clock, runs the loop and then presents.
 * Orders to boats and natives skip the input, call the game logic directly and run no frame.
 */
#include "GameDriver.h"

#include "Logic/Boat/BoatLogic.h"
#include "Logic/Player/AboriginalData.h"
#include "Logic/Player/AboriginalLogic.h"
#include "MainLoop.h"
#include "Toolkit/Stage.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo {

GameDriver::GameDriver(MainLoop& loop, Engine::ManualClock& clock) : m_Loop(&loop), m_Clock(clock)
{
    m_Driver.emplace(*loop.Stage());
}

// The test driver is bound to one loop's stage, so it is rebuilt along with the pointer; otherwise
// lookups would go on searching the old stage. The loop is not owned and must outlive its use
// here.
void GameDriver::UseLoop(MainLoop& loop)
{
    m_Loop = &loop;
    m_Driver.emplace(*loop.Stage());
}

void GameDriver::RunFrame(std::vector<Engine::InputEvent> events)
{
    m_Clock.StepFrames(1);
    m_Loop->RunFrame(events, m_Renderer);
    if (m_Presenter)
        m_Presenter();
}

void GameDriver::RunFrames(int64_t frames)
{
    for (int64_t i = 0; i < frames; ++i)
        RunFrame({});
}

void GameDriver::RunSeconds(double seconds)
{
    // Rounded to the nearest frame: at 60 frames a second, 0.51 seconds is 30.6 and runs 31.
    RunFrames(std::llround(seconds * m_Clock.Fps()));
}

Toolkit::DriverResult GameDriver::Click(std::string_view path)
{
    Toolkit::ObjectPtr object = m_Driver->Find(path);
    if (!object)
        return {false, "not found: " + std::string(path)};
    return ClickObject(object);
}

Toolkit::DriverResult GameDriver::ClickObject(const Toolkit::ObjectPtr& object)
{
    Toolkit::DriverResult check = m_Driver->CanClick(object);
    if (!check)
        return check;
    // The middle is taken in the object's own coordinates, then converted to the stage and on to
    // screen pixels, the unit of touch events.
    Toolkit::Vec2 screen = m_Loop->Stage()->StageToScreen(object->LocalToGlobal(object->Size() * 0.5f));
    RunFrame({Engine::TouchEvent{0, Engine::TouchPhase::Began, screen.x, screen.y},
              Engine::TouchEvent{0, Engine::TouchPhase::Ended, screen.x, screen.y}});
    // This is the result from before the frame: it says the object could be clicked, not what the
    // click did.
    return check;
}

void GameDriver::Tap(Toolkit::Vec2 at)
{
    RunFrame({Engine::TouchEvent{0, Engine::TouchPhase::Began, at.x, at.y},
              Engine::TouchEvent{0, Engine::TouchPhase::Ended, at.x, at.y}});
}

void GameDriver::Drag(Toolkit::Vec2 from, Toolkit::Vec2 to, int frames)
{
    frames = std::max(frames, 2);
    RunFrame({Engine::TouchEvent{0, Engine::TouchPhase::Began, from.x, from.y}});
    // With 10 frames, i runs from 1 to 8 and t from 1/9 to 8/9; the first and last frames make up
    // the rest. With 2 frames the loop is skipped.
    for (int i = 1; i < frames - 1; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames - 1);
        RunFrame({Engine::TouchEvent{0, Engine::TouchPhase::Moved, from.x + (to.x - from.x) * t,
                                     from.y + (to.y - from.y) * t}});
    }
    // The move comes before the release, so the drag covers its last stretch while the touch is
    // still down.
    RunFrame({Engine::TouchEvent{0, Engine::TouchPhase::Moved, to.x, to.y},
              Engine::TouchEvent{0, Engine::TouchPhase::Ended, to.x, to.y}});
}

Toolkit::DriverResult GameDriver::OrderBoat(int32_t boat, Common::BoatState state, int32_t landId)
{
    const auto& fleet = Logic::Boat::BoatLogic::CurAllBoatDataList();
    // The lower bound is tested first, so the cast never sees a negative number. In a fleet of 3,
    // boat 3 is index 2 and boat 4 is refused.
    if (boat < 1 || static_cast<size_t>(boat) > fleet.size())
        return {false, "the fleet has " + std::to_string(fleet.size()) + " boats"};
    if (!Logic::Boat::BoatLogic::OnBoatTaskEvent(fleet[static_cast<size_t>(boat - 1)], state, landId))
        return {false, "the boat refuses the order (see the log)"};
    return {true, {}};
}

Toolkit::DriverResult GameDriver::MakeHostile(int32_t landId)
{
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(landId);
    if (!natives)
        return {false, "no natives on land " + std::to_string(landId)};
    // The argument is the gap to 100: with a value of 30, it is 70.
    natives->UpdateEnemyValue(100 - natives->EnemyValue());
    return {true, {}};
}

void GameDriver::PressKey(Engine::Key key)
{
    // Both events fit in one frame because InputState records a press on the down event and
    // ignores the up.
    RunFrame({Engine::KeyEvent{key, true}, Engine::KeyEvent{key, false}});
}

} // namespace Kestrola::Vexo

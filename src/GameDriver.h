#pragma once
#include "Common/Enums.h"
#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Toolkit/Geometry.h"
#include "Toolkit/TestDriver.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {
class IRenderer;
}

namespace Kestrola::Vexo {

class MainLoop;

// Plays the whole game the way a player would, a frame at a time on a manual clock. It
// finds, checks and reads objects with the toolkit's test driver; clicks and keys act at a
// frame boundary: they are handed to the main loop's input in the next frame, which runs.
// The loop must have screens (a stage).
class GameDriver {
public:
    GameDriver(MainLoop& loop, Engine::ManualClock& clock);

    // Drawn into after every frame, then the presenter runs (the window shows the frame).
    void SetRenderer(Toolkit::IRenderer* renderer) { m_Renderer = renderer; }
    void SetPresenter(std::function<void()> presenter) { m_Presenter = std::move(presenter); }

    void RunFrames(int64_t frames);
    // Whole frames of game time at the clock's rate.
    void RunSeconds(double seconds);
    // Checks that a player could touch the middle of the object now (it is found, on the
    // stage, visible, touchable, on the screen and uncovered), then touches and lets go
    // in the next frame. On failure nothing runs and the reason says why.
    Toolkit::DriverResult Click(std::string_view path);
    // The same for an object found another way.
    Toolkit::DriverResult ClickObject(const Toolkit::ObjectPtr& object);
    // Presses and releases the key in the next frame.
    void PressKey(Engine::Key key);
    // A touch down and up at a window pixel in the next frame, whatever is there.
    void Tap(Toolkit::Vec2 at);
    // A touch down at one window pixel, moved in even steps to another over the frames,
    // and let go there (at least two frames: down, then up).
    void Drag(Toolkit::Vec2 from, Toolkit::Vec2 to, int frames = kDragFrames);
    // What a player's orders and the rivals' moods would do, for scripted pictures: boat n
    // (from 1) of the fleet takes an order as the boat order window gives it; the natives of
    // a land turn fully hostile, which starts their attack. Each runs at once; the reason
    // when it could not.
    Toolkit::DriverResult OrderBoat(int32_t boat, Common::BoatState state, int32_t landId);
    Toolkit::DriverResult MakeHostile(int32_t landId);
    // The next frame with these raw events.
    void RunFrameWith(std::vector<Engine::InputEvent> events) { RunFrame(std::move(events)); }

    static constexpr int kDragFrames = 10;

    std::optional<std::string> Text(std::string_view path) const { return m_Driver->Text(path); }
    std::string Dump() const { return m_Driver->Dump(); }
    Toolkit::TestDriver& Driver() { return *m_Driver; }
    MainLoop& Loop() { return *m_Loop; }
    // Drives this loop from the next frame on (a resumed game's, in place of the one before).
    void UseLoop(MainLoop& loop);
    int Fps() const { return m_Clock.Fps(); }

private:
    void RunFrame(std::vector<Engine::InputEvent> events);

    MainLoop* m_Loop;
    Engine::ManualClock& m_Clock;
    std::optional<Toolkit::TestDriver> m_Driver;
    Toolkit::IRenderer* m_Renderer = nullptr;
    std::function<void()> m_Presenter;
};

} // namespace Kestrola::Vexo

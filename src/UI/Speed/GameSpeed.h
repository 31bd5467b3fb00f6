#pragma once
#include "Common/Callback.h"
#include "Common/Listeners.h"

#include <array>
#include <functional>
#include <utility>

namespace Kestrola::Vexo::Toolkit {
class Stage;
}

namespace Kestrola::Vexo::UI::Speed {

// The speed of a game in progress and the player's own pause. At ×2 and ×4 the window runs two
// or four whole frames (logic, screens, toolkit) per step of its clock, so animations speed up
// with the game; a frame is the same frame at every speed, and a game ends in the same state
// at ×1, ×2 and ×4 given the same inputs at the same frames. The pause is one of the
// calendar's pauses, nested with the windows' and the focus's: frames and screens go on, so
// inputs keep their frame numbers. Both belong to a game: outside one the speed is ×1, and
// every game starts at ×1 and unpaused.
class GameSpeed {
public:
    static constexpr std::array<int, 3> Speeds{1, 2, 4};

    // The chosen speed; FramesPerStep is it while a game is in progress, else 1.
    static int Speed() { return s_Speed; }
    static int FramesPerStep();
    // One of Speeds; anything else, or no game in progress, changes nothing.
    static void SetSpeed(int speed);
    static bool Paused() { return s_Paused; }
    // Pauses the calendar or lets it go on; only while a game is in progress.
    static void SetPaused(bool paused);
    static void TogglePause() { SetPaused(!s_Paused); }
    // The calendar of a game runs or may run: started, not past its end.
    static bool InGame();

    // On the stage: Space pauses and goes on, 1, 2 and 4 choose the speed; and every new game
    // starts at ×1, unpaused. Installing again replaces the first.
    static void Install(Toolkit::Stage& stage);
    // ×1 and no pause of the player's, leaving the calendar as it is (a fresh start).
    static void Reset();

    // Told after every change of speed or pause.
    static int AddListener(std::function<void()> listener) { return s_Listeners.Add(std::move(listener)); }
    static void RemoveListener(int id) { s_Listeners.Remove(id); }

private:
    static void Changed();
    static void OnGameStart();

    static inline int s_Speed = 1;
    static inline bool s_Paused = false;
    static inline Toolkit::Stage* s_Stage = nullptr;
    static inline int s_HandlerId = 0;
    static inline Common::Callback<> s_GameStart;
    static inline bool s_Listening = false;
    static inline Common::Listeners s_Listeners;
};

} // namespace Kestrola::Vexo::UI::Speed

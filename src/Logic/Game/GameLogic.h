#pragma once
#include "Engine/Task.h"
#include "Logic/BaseLogic.h"

namespace Kestrola::Vexo::Data::Mode {
class ModeInfo;
}
namespace Kestrola::Vexo::Data::Initial {
class InitialInfo;
}

namespace Kestrola::Vexo::Logic::Game {

// A game: the chosen mode, the set-up of every logic object when a country is chosen,
// and the teardown at the end.
class GameLogic final : public BaseLogic {
public:
    static GameLogic& Instance();

    // Set whenever the player picks a mode; kept across games.
    static void SelectMode(const Data::Mode::ModeInfo* mode) { s_SelectModeInfo = mode; }
    static const Data::Mode::ModeInfo* SelectModeInfo() { return s_SelectModeInfo; }

    // The player chose a country: every logic object is set up for it, in order, and the
    // game is entered on the main task runner.
    static void OnSelectCountryEvent(const Data::Initial::InitialInfo& info);
    // Entering a game behind the loading cover: the main screen, the darker modal layer,
    // the calendar, the opening dialogue, then GAME_START.
    static Engine::Task SwitchEnterGameSync();
    // Tears a game down while its result window is open: the main view goes, then
    // everything the game held for the process (ResetGameState).
    static void OnDestroyGame();

private:
    static const Data::Mode::ModeInfo* s_SelectModeInfo;
};

} // namespace Kestrola::Vexo::Logic::Game

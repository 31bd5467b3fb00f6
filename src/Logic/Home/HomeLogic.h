#pragma once
#include "Engine/Task.h"
#include "Logic/BaseLogic.h"

namespace Kestrola::Vexo::Logic::Home {

// The home screen and the way back to it when a game ends.
class HomeLogic final : public BaseLogic {
public:
    static HomeLogic& Instance();

    // The last step of the start sequence: the home view, the land map, then the login window.
    static Engine::Task ShowHomeSync();
    // The result window's completion: returns home on a loading runner of its own.
    static void GameEndEvent();
    // Tears the game down in its first step, then shows the home view again.
    static Engine::Task SwitchEnterHomeSync();
};

} // namespace Kestrola::Vexo::Logic::Home

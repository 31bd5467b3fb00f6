#pragma once
#include "Logic/BaseLogic.h"

namespace Kestrola::Vexo::Logic::Home {

// The home screen and the way back to it when a game ends.
class HomeLogic final : public BaseLogic {
public:
    static HomeLogic& Instance();
    // The result window's completion: tears the game down and returns home.
    static void GameEndEvent();
};

} // namespace Kestrola::Vexo::Logic::Home

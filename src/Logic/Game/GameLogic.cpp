#include "Logic/Game/GameLogic.h"

namespace Kestrola::Vexo::Logic::Game {

const Data::Mode::ModeInfo* GameLogic::s_SelectModeInfo = nullptr;

GameLogic& GameLogic::Instance()
{
    static GameLogic instance;
    return instance;
}

} // namespace Kestrola::Vexo::Logic::Game

#pragma once
#include <string>

namespace Kestrola::Vexo::Testing {

// The game's own tips text (data/text/systemtips.txt).
std::string GameTipsText();
// Its texts, for tests of a screen's text rules without a game.
void LoadGameTips();
// What a game on the screens leaves for the process goes: the game's state, the tables, the
// tips and the settings.
void ResetAfterGameScreens();

} // namespace Kestrola::Vexo::Testing

/*
 * Supplies the tips text from the source tree, either raw or parsed into the game's tips, and
 * clears the process-wide state that a played game leaves behind.
 */
#include "Data/Setting/GameConfigSetting.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Game/GameReset.h"
#include "Support/GameScreensState.h"
#include "Support/SourceTree.h"

#include <fstream>
#include <sstream>

namespace Kestrola::Vexo::Testing {

std::string GameTipsText()
{
    // Read as binary, so the bytes reach the parser unchanged; a file that cannot be opened gives
    // an empty string.
    std::ifstream tips(SourceTreePath("data/text/systemtips.txt"), std::ios::binary);
    std::stringstream text;
    text << tips.rdbuf();
    return text.str();
}

void LoadGameTips()
{
    const std::string text = GameTipsText();
    Data::Tips::SystemTips::ParseSysTip({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void ResetAfterGameScreens()
{
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
    Data::StaticData::OnDestroy();
    Data::Tips::SystemTips::UnLoadSysTips();
    Data::Setting::GameConfigSetting::Reset();
}

} // namespace Kestrola::Vexo::Testing

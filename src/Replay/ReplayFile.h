#pragma once
#include "Replay/InputLog.h"

#include <optional>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class IFontMetrics;
}

namespace Kestrola::Vexo::Replay {

// An input log to play again on the resources of a folder: none, with the reason, when the
// file does not read whole or the game it holds was played on other resources.
std::optional<InputLog> LoadReplay(const std::string& path, const std::string& resourceFolder, std::string& error);

// False, with a warning, when the log's screens were laid out with other font metrics than
// these: texts, and what sizes itself by them, may stand elsewhere, and so may its clicks.
bool SameFonts(const LogHeader& header, const Toolkit::IFontMetrics& fonts);

} // namespace Kestrola::Vexo::Replay

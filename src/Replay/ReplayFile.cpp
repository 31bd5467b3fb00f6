/*
 * Checks an input log against the two things its replay depends on, the resource files and the
 * font metrics. Other resources stop the load, while other fonts only bring a warning and a false
 * result.
 */
#include "Replay/ReplayFile.h"

#include "Engine/Log.h"
#include "Loader/ResourceHash.h"
#include "Replay/FontFingerprint.h"
#include "Replay/SavedGame.h"

namespace Kestrola::Vexo::Replay {

std::optional<InputLog> LoadReplay(const std::string& path, const std::string& resourceFolder, std::string& error)
{
    std::string why;
    auto log = SavedGame::Read(path, why);
    if (!log) {
        error = path + " is no whole input log: " + why;
        return std::nullopt;
    }
    // Hashed only once the log has decoded, so a bad file is reported without reading the
    // resources.
    auto resources = Loader::ResourceContentHash(resourceFolder, &why);
    if (!resources) {
        error = "the resources cannot be read: " + why;
        return std::nullopt;
    }
    if (log->header.resources != *resources) {
        error = path + " was played on other game data (resources " + Loader::HashText(log->header.resources, 16) +
                ", " + resourceFolder + " holds " + Loader::HashText(*resources, 16) + ")";
        return std::nullopt;
    }
    return log;
}

bool SameFonts(const LogHeader& header, const Toolkit::IFontMetrics& fonts)
{
    // Only fingerprints are compared, so a mismatch tells that the fonts differ but not in what.
    if (FontFingerprint(fonts) == header.fonts)
        return true;
    Engine::Log::Warning("The log was played with other fonts; where texts size themselves its clicks may land elsewhere");
    return false;
}

} // namespace Kestrola::Vexo::Replay

/*
 * Derives a named screenshot's path from the shot file's folder and stem, dropping its extension:
 * out/a.jpg with map gives out/a-map.png.
 */
#include "Run.h"

#include <filesystem>

namespace Kestrola::Vexo::App {

std::string ShotPath(const std::string& shotFile, const std::string& name)
{
    if (shotFile.empty())
        return name + ".png";
    std::filesystem::path file(shotFile);
    return (file.parent_path() / (file.stem().string() + "-" + name + ".png")).string();
}

} // namespace Kestrola::Vexo::App

/*
 * Turns the authoring folder's land data into files of the map package: the source is computed
 * whole first, then the outlines and the fragment are written, and the first failure ends the run
 * with 1.
 */
#include "Commands.h"
#include "UI/Land/ChartItems.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

// Writes the map package's land fragment of SRC, and the outlines missing there.
int RunChart(const std::string& sourceDir)
{
    std::string error;
    auto source = UI::Land::MakeChartSource(sourceDir, error);
    if (!error.empty()) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    const fs::path folder = fs::path(sourceDir) / "ui" / "package_map";
    auto write = [](const fs::path& path, const std::string& text) {
        // The error code is not tested: without the folder the stream fails to open, and the check
        // below reports it.
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out)
            fmt::print(stderr, "error: {} cannot be written\n", path.generic_string());
        return static_cast<bool>(out);
    };
    // Outlines go before lands.json, so a failed outline leaves the old fragment untouched.
    for (const auto& [file, svg] : source.newOutlines)
        if (!write(folder / file, svg))
            return 1;
    if (!write(folder / "lands.json", source.fragment))
        return 1;
    fmt::print("{} new outlines; {} written\n", source.newOutlines.size(), (folder / "lands.json").generic_string());
    return 0;
}

} // namespace Kestrola::Vexo::DataTool

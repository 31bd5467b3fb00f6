#include "Commands.h"
#include "Engine/FileRead.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/PackWriter.h"
#include "Toolkit/Packages.h"
#include "Toolkit/PackageReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

// Every SRC/<name>.json becomes OUT/UIs/<name>.ui: a pack whose one object is the package
// file, named after the package. A file the toolkit rejects stops the whole run.
int RunPackUi(const std::string& sourceDir, const std::string& outDir)
{
    if (!fs::is_directory(sourceDir)) {
        fmt::print(stderr, "error: {}: no such folder\n", sourceDir);
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sourceDir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<std::pair<std::string, Loader::PackWriter>> packs;
    for (const auto& file : files) {
        Engine::FileReadError error;
        auto bytes = Engine::ReadWholeFile(file.string(), Toolkit::Packages::kMaxFileBytes, &error);
        if (!bytes) {
            fmt::print(stderr, "error: {}: cannot be read ({})\n", file.generic_string(), error.reason);
            return 1;
        }
        std::string json(bytes->begin(), bytes->end());
        auto package = Toolkit::ReadPackage(json, file.generic_string());
        if (!package) {
            fmt::print(stderr, "error: {}: not a UI package (see the line above)\n", file.generic_string());
            return 1;
        }
        if (package->Name() != file.stem().string()) {
            fmt::print(stderr, "error: {}: the package is named \"{}\"; the file must be {}.json\n",
                       file.generic_string(), package->Name(), package->Name());
            return 1;
        }
        Loader::PackWriter writer;
        if (!writer.Add(package->Name(), std::vector<uint8_t>(json.begin(), json.end())))
            return 1;
        packs.emplace_back(package->Name(), std::move(writer));
    }

    fs::path uiDir = fs::path(outDir) / Loader::AssetBundleDir::BUNDLE_PATH_UI;
    std::error_code ec;
    fs::create_directories(uiDir, ec);
    for (const auto& [name, writer] : packs)
        if (!writer.Save((uiDir / (name + ".ui")).generic_string()))
            return 1;
    fmt::print("{} UI packages written to {}\n", packs.size(), uiDir.generic_string());
    return 0;
}

} // namespace Kestrola::Vexo::DataTool

#include "Commands.h"
#include "Data/Authoring/UiPackageSource.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/PackWriter.h"
#include "Toolkit/PackageReader.h"

#include <fmt/core.h>

#include <filesystem>
#include <vector>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

// Every SRC/<name>.json, or SRC/<name>/ folder of fragments, becomes OUT/UIs/<name>.ui: a pack
// whose one object is the package file, named after the package. A package the toolkit
// rejects stops the whole run.
int RunPackUi(const std::string& sourceDir, const std::string& outDir)
{
    if (!fs::is_directory(sourceDir)) {
        fmt::print(stderr, "error: {}: no such folder\n", sourceDir);
        return 1;
    }
    Data::Authoring::Diagnostics diag;
    auto sources = Data::Authoring::FindUiPackages(sourceDir, diag);
    std::vector<std::pair<std::string, Loader::PackWriter>> packs;
    for (const auto& source : sources) {
        auto json = Data::Authoring::MergeUiPackage(source, diag);
        if (!json)
            continue;
        std::string where = (fs::path(sourceDir) / source.name).generic_string() + (source.fragments ? "/" : ".json");
        auto package = Toolkit::ReadPackage(*json, where);
        if (!package) {
            fmt::print(stderr, "error: {}: not a UI package (see the line above)\n", where);
            return 1;
        }
        if (package->Name() != source.name) {
            fmt::print(stderr, "error: {}: the package is named \"{}\"; the file must be {}.json\n", where,
                       package->Name(), package->Name());
            return 1;
        }
        Loader::PackWriter writer;
        if (!writer.Add(package->Name(), std::vector<uint8_t>(json->begin(), json->end())))
            return 1;
        packs.emplace_back(package->Name(), std::move(writer));
    }
    if (Report(diag) != 0)
        return 1;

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

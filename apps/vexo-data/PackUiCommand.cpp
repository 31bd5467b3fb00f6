#include "Commands.h"
#include "Data/Authoring/UiPackageSource.h"
#include "Engine/FileRead.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/PackWriter.h"
#include "Loader/ResourceFile.h"
#include "Toolkit/PackageReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <vector>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

namespace {

// The files the package's images name, its branches' included, each once, in name order.
std::set<std::string> ImageFiles(const std::string& json)
{
    std::set<std::string> files;
    auto doc = nlohmann::json::parse(json, nullptr, false);
    auto collect = [&](const nlohmann::json& scope) {
        if (!scope.contains("images"))
            return;
        for (const auto& image : scope["images"])
            if (image.contains("file") && image["file"].is_string())
                files.insert(image["file"].get<std::string>());
    };
    collect(doc);
    if (doc.contains("branches"))
        for (const auto& branch : doc["branches"])
            collect(branch);
    return files;
}

// Adds every image file of the package to its pack, named as the package names it.
bool PackImageFiles(const std::string& json, const fs::path& folder, const std::string& where, Loader::PackWriter& writer)
{
    for (const auto& file : ImageFiles(json)) {
        // Within what the game reads of a whole pack.
        Engine::FileReadError error;
        auto bytes = Engine::ReadWholeFile((folder / file).string(), Loader::kMaxPackBytes, &error);
        if (!bytes) {
            fmt::print(stderr, "error: {}: the image file {} cannot be read ({})\n", where, (folder / file).generic_string(),
                       error.reason);
            return false;
        }
        if (!writer.Add(file, std::move(*bytes)))
            return false;
    }
    return true;
}

} // namespace

// Every SRC/<name>.json, or SRC/<name>/ folder of fragments, becomes OUT/UIs/<name>.ui: a pack
// whose first object is the package file, named after the package, followed by the image
// files its images name (from the package's folder). A package the toolkit rejects, or an
// image file that cannot be read, stops the whole run.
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
        fs::path folder = source.fragments ? fs::path(sourceDir) / source.name : fs::path(sourceDir);
        if (!writer.Add(package->Name(), std::vector<uint8_t>(json->begin(), json->end())) ||
            !PackImageFiles(*json, folder, where, writer))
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

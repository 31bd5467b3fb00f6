/*
 * Finds the UI packages in a source folder and turns each into the text of one package file.
 * FindUiPackages lists single files and folders of fragments by name, and its results are meant to
 * be passed one at a time to MergeUiPackage. A single file goes through unparsed, while fragments
 * are parsed, checked against each other and joined. Faults are collected in the Diagnostics, and
 * merging carries on past them so that one run reports as many as it can.
 */
#include "Data/Authoring/UiPackageSource.h"

#include "Data/Authoring/Json.h"
#include "Engine/FileRead.h"

#include <algorithm>
#include <map>

namespace Kestrola::Vexo::Data::Authoring {

namespace fs = std::filesystem;

namespace {

// Package files are small (as the toolkit's limit); anything larger is not one of ours.
constexpr uint64_t kMaxFragmentBytes = 16ull << 20;

// Unlike the table reader, this reports a missing file as an error too, since the path is one the
// package already names.
std::optional<std::string> ReadText(const fs::path& file, Diagnostics& diag)
{
    Engine::FileReadError error;
    auto bytes = Engine::ReadWholeFile(file.string(), kMaxFragmentBytes, &error);
    if (!bytes) {
        diag.Error(file.generic_string(), "", "", "cannot be read (" + error.reason + ")");
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Appends the items of one section ("components" or "images"), remembering where each came
// from so a second definition names both files.
bool AppendItems(Json& into, const Json& from, const std::string& section, const std::string& scope,
                 const std::string& file, std::map<std::string, std::string>& origin, Diagnostics& diag)
{
    // A fragment need not have both sections, so an absent one counts as success.
    const auto it = from.find(section);
    if (it == from.end())
        return true;
    if (!it->is_object()) {
        diag.Error(file, section, "", "an object of items is expected");
        return false;
    }
    bool ok = true;
    for (const auto& [item, def] : it->items()) {
        // The key includes the scope, so "images/logo" and "dark:images/logo" can both exist,
        // while a second "images/logo" clashes. On a clash emplace leaves the first entry alone,
        // and at->second is the file that defined the item first.
        auto [at, fresh] = origin.emplace(scope + section + "/" + item, file);
        if (!fresh) {
            diag.Error(file, section, item, "already defined in " + at->second);
            ok = false;
            continue;
        }
        // Creates the section with its first item, so a section without items adds nothing to the
        // result.
        into[section][item] = def;
    }
    return ok;
}

} // namespace

std::vector<UiPackageSource> FindUiPackages(const fs::path& folder, Diagnostics& diag)
{
    // Ordered by name, which gives the order of the result. Both forms of a package land under the
    // same key, so more than one entry there shows the clash.
    std::map<std::string, std::vector<UiPackageSource>> found;
    std::error_code ec;
    // With ec passed in, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".json") {
            found[path.stem().string()].push_back({path.stem().string(), false, {path}});
        } else if (entry.is_directory()) {
            UiPackageSource pkg{path.filename().string(), true, {}};
            for (const auto& part : fs::directory_iterator(path, ec))
                if (part.is_regular_file() && part.path().extension() == ".json")
                    pkg.files.push_back(part.path());
            // Directory order is unspecified. Sorting makes the merge, and the file blamed for a
            // duplicate, the same on each run.
            std::sort(pkg.files.begin(), pkg.files.end());
            // A folder without JSON files is not a package and is passed over without a message.
            if (!pkg.files.empty())
                found[pkg.name].push_back(std::move(pkg));
        }
    }
    if (ec)
        diag.Error(folder.generic_string(), "", "", "cannot be listed: " + ec.message());
    std::vector<UiPackageSource> packages;
    for (auto& [name, sources] : found) {
        // Neither form is returned on a clash, as nothing says which should win. Other packages
        // are not affected.
        if (sources.size() > 1)
            diag.Error((folder / name).generic_string(), "", "", "given both as a file and as a folder of fragments");
        else
            packages.push_back(std::move(sources.front()));
    }
    return packages;
}

std::optional<std::string> MergeUiPackage(const UiPackageSource& source, Diagnostics& diag)
{
    // The text is returned as it was read, without a check that it is JSON. An empty file list
    // gives nothing, and no message.
    if (!source.fragments)
        return source.files.empty() ? std::nullopt : ReadText(source.files.front(), diag);

    Json merged = Json::object();
    std::map<std::string, std::string> origin;
    bool ok = true;
    for (const auto& file : source.files) {
        auto text = ReadText(file, diag);
        if (!text) {
            ok = false;
            continue;
        }
        const std::string where = file.generic_string();
        Json part = Json::parse(*text, nullptr, false);
        if (part.is_discarded() || !part.is_object()) {
            diag.Error(where, "", "", "not valid JSON");
            ok = false;
            continue;
        }
        // The name inside each fragment must equal the folder's name, which catches a file put in
        // the wrong folder.
        if (part.value("name", std::string()) != source.name) {
            diag.Error(where, "", "name", "a fragment of " + source.name + " must be named \"" + source.name + "\"");
            ok = false;
            continue;
        }
        // The first fragment to get this far sets the format and version the later ones must
        // match; one that failed above sets nothing. A member that is absent reads as null, so two
        // fragments that both lack a version agree.
        if (merged.empty()) {
            merged["format"] = part.value("format", Json());
            merged["version"] = part.value("version", Json());
            merged["name"] = source.name;
        } else if (part.value("format", Json()) != merged["format"] || part.value("version", Json()) != merged["version"]) {
            diag.Error(where, "", "format", "every fragment must have the same format and version");
            ok = false;
            continue;
        }
        for (const auto& [key, value] : part.items())
            if (key != "format" && key != "version" && key != "name" && key != "components" && key != "images" &&
                key != "branches") {
                // The rest of the fragment is still merged so that its duplicates are found too,
                // but the package is withheld at the end.
                diag.Error(where, key, "", "unknown field");
                ok = false;
            }
        // The call stands left of the && so that it runs even when ok is already false; the other
        // way round, later clashes would go unreported.
        ok = AppendItems(merged, part, "components", "", where, origin, diag) && ok;
        ok = AppendItems(merged, part, "images", "", where, origin, diag) && ok;
        if (const auto branches = part.find("branches"); branches != part.end() && branches->is_object())
            for (const auto& [branch, items] : branches->items()) {
                Json& into = merged["branches"][branch];
                // The branch name and a colon form the scope, so items clash only within the same
                // branch, never with the main package or another branch.
                ok = AppendItems(into, items, "components", branch + ":", where, origin, diag) && ok;
                ok = AppendItems(into, items, "images", branch + ":", where, origin, diag) && ok;
            }
    }
    // One fault anywhere withholds the whole package, so a partly merged one is never returned.
    if (!ok)
        return std::nullopt;
    return merged.dump(1);
}

} // namespace Kestrola::Vexo::Data::Authoring

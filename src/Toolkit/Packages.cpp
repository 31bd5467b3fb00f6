/*
 * Keeps the process-wide list of UI packages and resolves package names and item urls against it.
 * Loading runs from file to bytes to ReadPackage to Add, so the loaders share one replacement
 * rule. Url lookups are split by ParseItemUrl first and then go through Get. All state sits in one
 * Registry, which has no lock of its own.
 */
#include "Toolkit/Packages.h"

#include "Engine/FileRead.h"
#include "Engine/Log.h"
#include "Toolkit/PackageReader.h"

#include <algorithm>

namespace Kestrola::Vexo::Toolkit {

namespace {

struct Registry {
    std::vector<PackagePtr> packages; // in registration order
    std::string branch;
};

Registry& TheRegistry()
{
    // Built on first use, so it is ready even when called while other statics are being set up.
    static Registry registry;
    return registry;
}

} // namespace

std::optional<ItemRef> ParseItemUrl(std::string_view url)
{
    constexpr std::string_view scheme = "ui://";
    if (url.substr(0, scheme.size()) != scheme)
        return std::nullopt;
    url.remove_prefix(scheme.size());
    size_t slash = url.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size())
        return std::nullopt;
    return ItemRef{std::string(url.substr(0, slash)), std::string(url.substr(slash + 1))};
}

PackagePtr Packages::Add(PackagePtr package)
{
    if (!package)
        return nullptr;
    auto& packages = TheRegistry().packages;
    // Erasing first keeps names unique, which Get relies on. A replaced package moves to the end
    // of the order.
    std::erase_if(packages, [&](const PackagePtr& p) { return p->Name() == package->Name(); });
    packages.push_back(package);
    return package;
}

PackagePtr Packages::AddFromJson(std::string_view json, std::string_view source, const std::string& folder,
                                 const PackedFiles& files)
{
    // A rejected package comes back null and Add stops there, so one registered earlier under that
    // name stays.
    return Add(ReadPackage(json, source, folder, files));
}

PackagePtr Packages::AddFromFile(const std::string& path)
{
    Engine::FileReadError error;
    auto bytes = Engine::ReadWholeFile(path, kMaxFileBytes, &error);
    if (!bytes) {
        Engine::Log::Error("UI package file cannot be read ({}): {}", error.reason, path);
        return nullptr;
    }
    size_t slash = path.find_last_of('/');
    // The folder keeps its trailing slash: "ui/main.json" gives "ui/", and a bare file name gives
    // an empty folder.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return AddFromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, folder);
}

PackagePtr Packages::Get(std::string_view name)
{
    for (const auto& p : TheRegistry().packages)
        if (p->Name() == name)
            return p;
    return nullptr;
}

bool Packages::Remove(std::string_view name)
{
    return std::erase_if(TheRegistry().packages,
                         [&](const PackagePtr& p) { return p->Name() == name; }) > 0;
}

void Packages::RemoveAll()
{
    TheRegistry().packages.clear();
}

std::vector<std::string> Packages::Names()
{
    std::vector<std::string> names;
    for (const auto& p : TheRegistry().packages)
        names.push_back(p->Name());
    return names;
}

void Packages::SetBranch(std::string branch)
{
    TheRegistry().branch = std::move(branch);
}

const std::string& Packages::Branch()
{
    // Refers to the registry's own string, so a later SetBranch changes what a held reference
    // shows.
    return TheRegistry().branch;
}

ObjectPtr Packages::CreateObject(std::string_view package, std::string_view item)
{
    auto p = Get(package);
    if (!p) {
        Engine::Log::Warning("UI package not registered: {} (item {})", package, item);
        return nullptr;
    }
    return p->CreateObject(item);
}

ObjectPtr Packages::CreateObjectFromUrl(std::string_view url)
{
    auto ref = ParseItemUrl(url);
    if (!ref) {
        Engine::Log::Warning("Not a UI item url: {}", url);
        return nullptr;
    }
    return CreateObject(ref->package, ref->item);
}

std::string Packages::GetItemUrl(std::string_view package, std::string_view item)
{
    auto p = Get(package);
    return p && p->HasItem(item) ? p->ItemUrl(item) : std::string();
}

ImageDefPtr Packages::GetImageByUrl(std::string_view url)
{
    auto ref = ParseItemUrl(url);
    // Unlike CreateObjectFromUrl, a bad url or unknown package gives null here without a log line.
    if (!ref)
        return nullptr;
    auto p = Get(ref->package);
    return p ? p->FindImage(ref->item) : nullptr;
}

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include "Toolkit/Package.h"
#include "Toolkit/PackageReader.h"

#include <optional>

namespace Kestrola::Vexo::Toolkit {

struct ItemRef {
    std::string package;
    std::string item;
};

// "ui://package/item" → its parts; nullopt when it is not such a url.
std::optional<ItemRef> ParseItemUrl(std::string_view url);

// The registered packages of the process, by name, and the branch in use.
class Packages {
public:
    // Registers the package, replacing one of the same name.
    static PackagePtr Add(PackagePtr package);
    // Reads a package file's text and registers it; null (logged) when it is rejected.
    // Image files come from files when packed with it, else from folder.
    static PackagePtr AddFromJson(std::string_view json, std::string_view source, const std::string& folder = {},
                                  const PackedFiles& files = {});
    // A package file larger than this is refused (the default packages are a few KiB).
    static constexpr uint64_t kMaxFileBytes = 16ull << 20;
    // Only a regular file of at most kMaxFileBytes is read.
    static PackagePtr AddFromFile(const std::string& path);
    static PackagePtr Get(std::string_view name);
    static bool Remove(std::string_view name);
    static void RemoveAll();
    static std::vector<std::string> Names();

    // The language variant ("CN", "EN"); empty uses the packages' own items only.
    static void SetBranch(std::string branch);
    static const std::string& Branch();

    static ObjectPtr CreateObject(std::string_view package, std::string_view item);
    static ObjectPtr CreateObjectFromUrl(std::string_view url);
    // "ui://package/item" when the package has the item, else empty.
    static std::string GetItemUrl(std::string_view package, std::string_view item);
    static ImageDefPtr GetImageByUrl(std::string_view url);
};

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include "Loader/AssetObject.h"
#include "Loader/PackFormat.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrola::Vexo::Loader {

// A loaded pack file. Its objects are taken out on demand; each is made once and then
// shared, so asking twice gives the same object.
class PackBundle {
public:
    // None, with the reason in `error`, when the bytes are not a whole pack.
    static std::unique_ptr<PackBundle> Read(std::vector<uint8_t> bytes, std::string& error);

    size_t Count() const { return m_Entries.size(); }
    // The object at an index of the pack; none past the end or after Unload.
    std::shared_ptr<AssetObject> LoadAsset(size_t index);
    // Every object, in pack order.
    std::vector<std::shared_ptr<AssetObject>> LoadAllAssets();
    // Drops the file's bytes; with unloadAllLoadedObjects also unloads the objects taken out.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Slot {
        PackEntry entry;
        std::shared_ptr<AssetObject> loaded;
    };
    std::vector<uint8_t> m_Bytes;
    std::vector<Slot> m_Entries;
};

} // namespace Kestrola::Vexo::Loader

/*
 * Turns a pack's bytes into objects on demand. Read checks the index once and keeps it beside the
 * bytes, and LoadAsset relies on that check when it copies an object out. Each slot keeps a share
 * of its object, which Unload gives up.
 */
#include "Loader/PackBundle.h"

namespace Kestrola::Vexo::Loader {

std::unique_ptr<PackBundle> PackBundle::Read(std::vector<uint8_t> bytes, std::string& error)
{
    auto index = ReadPackIndex(bytes, error);
    if (!index)
        return nullptr;
    auto bundle = std::make_unique<PackBundle>();
    // The entries own their names and hold plain offsets, so moving the bytes leaves the index
    // valid.
    bundle->m_Bytes = std::move(bytes);
    for (auto& entry : *index)
        bundle->m_Entries.push_back({std::move(entry), nullptr});
    return bundle;
}

std::shared_ptr<AssetObject> PackBundle::LoadAsset(size_t index)
{
    if (index >= m_Entries.size())
        return nullptr;
    Slot& slot = m_Entries[index];
    if (!slot.loaded) {
        // In range because ReadPackIndex refused every entry whose offset plus length passes the
        // file's end.
        auto first = m_Bytes.begin() + slot.entry.offset;
        slot.loaded = std::make_shared<AssetObject>(slot.entry.name, std::vector<uint8_t>(first, first + slot.entry.length));
    }
    return slot.loaded;
}

std::vector<std::shared_ptr<AssetObject>> PackBundle::LoadAllAssets()
{
    std::vector<std::shared_ptr<AssetObject>> all;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        all.push_back(LoadAsset(i));
    return all;
}

void PackBundle::Unload(bool unloadAllLoadedObjects)
{
    if (unloadAllLoadedObjects) {
        for (auto& slot : m_Entries) {
            if (slot.loaded)
                slot.loaded->Unload();
        }
    }
    m_Entries.clear();
    m_Bytes = {};
}

} // namespace Kestrola::Vexo::Loader

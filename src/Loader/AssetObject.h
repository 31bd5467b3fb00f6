#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Loader {

// One object taken from a resource pack: its name and bytes. Holders share it; unloading
// empties it in place, so a holder that kept it sees an unloaded object, never freed memory.
class AssetObject {
public:
    AssetObject(std::string name, std::vector<uint8_t> bytes)
        : m_Name(std::move(name)), m_Bytes(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)))
    {
    }

    const std::string& Name() const { return m_Name; }
    const std::vector<uint8_t>& Bytes() const { return *m_Bytes; }
    // The bytes for a holder that keeps them past an unload (a picture of a UI package),
    // shared rather than copied.
    const std::shared_ptr<const std::vector<uint8_t>>& SharedBytes() const { return m_Bytes; }
    bool IsLoaded() const { return m_Loaded; }
    void Unload()
    {
        m_Bytes = std::make_shared<const std::vector<uint8_t>>();
        m_Loaded = false;
    }

private:
    std::string m_Name;
    std::shared_ptr<const std::vector<uint8_t>> m_Bytes;
    bool m_Loaded = true;
};

} // namespace Kestrola::Vexo::Loader

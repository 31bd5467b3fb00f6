#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Testing {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Packs are written with the game's own pack writer.
class PackFolder {
public:
    PackFolder();
    ~PackFolder();
    PackFolder(const PackFolder&) = delete;
    PackFolder& operator=(const PackFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return m_Path; }

    // Writes a pack of named texts at Path() + relativePath (folders made as needed).
    void WritePack(const std::string& relativePath, const std::vector<std::pair<std::string, std::string>>& objects) const;
    void WriteFile(const std::string& relativePath, const std::string& bytes) const;
    void Remove(const std::string& relativePath) const;

private:
    std::string m_Path;
};

} // namespace Kestrola::Vexo::Testing

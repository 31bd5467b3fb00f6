#pragma once
#include "Support/TempFolder.h"

#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Testing {

// A temporary folder that also holds resource packs, written with the game's own pack writer.
class PackFolder : public TempFolder {
public:
    // Writes a pack of named texts at Path() + relativePath (folders made as needed).
    void WritePack(const std::string& relativePath, const std::vector<std::pair<std::string, std::string>>& objects) const;
};

} // namespace Kestrola::Vexo::Testing

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Loader {

// Builds a pack file (see PackFormat.h) from named objects, in the order they are added.
class PackWriter {
public:
    // False, logged, for an empty, duplicate, too long or not UTF-8 name.
    bool Add(std::string name, std::vector<uint8_t> bytes);
    // The pack's bytes; none, logged, when it would pass the format's 4 GiB.
    std::optional<std::vector<uint8_t>> Bytes() const;
    // Writes the pack to a file, replacing it.
    bool Save(const std::string& path) const;

private:
    struct Item {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Item> m_Items;
};

} // namespace Kestrola::Vexo::Loader

#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Loader {

// A pack file: "VXPK", a 16-bit version, a 32-bit object count, then per object its name
// (16-bit byte length + UTF-8), the 32-bit offset of its bytes from the start of the file and
// their 32-bit length; the objects' bytes follow. Little-endian. The first object is the
// pack's main object.
namespace PackFormat {
inline constexpr uint8_t kMagic[4] = {'V', 'X', 'P', 'K'};
inline constexpr uint16_t kVersion = 1;
inline constexpr size_t kHeaderBytes = 10;
inline constexpr size_t kMinEntryBytes = 10; // empty name, offset, length
} // namespace PackFormat

struct PackEntry {
    std::string name;
    uint32_t offset = 0;
    uint32_t length = 0;
};

// The index of a pack file; none, with the reason in `error`, when the bytes are not a whole
// pack (wrong header, index cut short, an object outside the file).
std::optional<std::vector<PackEntry>> ReadPackIndex(std::span<const uint8_t> bytes, std::string& error);

} // namespace Kestrola::Vexo::Loader

/*
 * Parses the header and index of a pack and checks them against the file's size, without touching
 * the objects' bytes. The first failed check ends the parse with a reason and no partial index.
 */
#include "Loader/PackFormat.h"

#include "Common/FileStreamEx.h"

#include <algorithm>

namespace Kestrola::Vexo::Loader {

std::optional<std::vector<PackEntry>> ReadPackIndex(std::span<const uint8_t> bytes, std::string& error)
{
    // The size test comes first, so the magic comparison cannot read past a short buffer.
    if (bytes.size() < PackFormat::kHeaderBytes || !std::equal(std::begin(PackFormat::kMagic),
                                                               std::end(PackFormat::kMagic), bytes.begin())) {
        error = "not a pack file";
        return std::nullopt;
    }
    Common::FileStreamEx fs;
    fs.Open(bytes.subspan(sizeof(PackFormat::kMagic)));
    uint16_t version = fs.ReadUShort();
    if (version != PackFormat::kVersion) {
        error = "unsupported pack version " + std::to_string(version);
        return std::nullopt;
    }
    uint32_t count = fs.ReadUInt();
    // Checked before the reserve, so a damaged count cannot request huge memory: 3 objects need at
    // least 30 more bytes.
    if (!fs.CanHold(count, PackFormat::kMinEntryBytes)) {
        error = "pack index cut short";
        return std::nullopt;
    }
    std::vector<PackEntry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto name = fs.ReadString();
        if (!name || fs.GetRemaining() < 8) {
            error = "pack index cut short";
            return std::nullopt;
        }
        // Braces evaluate left to right, which keeps offset before length as in the file.
        PackEntry entry{std::move(*name), fs.ReadUInt(), fs.ReadUInt()};
        // Summed in 64 bits: offset 4294967295 plus length 2 would wrap to 1 in 32 bits and pass.
        if (uint64_t{entry.offset} + entry.length > bytes.size()) {
            error = "pack object outside the file: " + entry.name;
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Kestrola::Vexo::Loader

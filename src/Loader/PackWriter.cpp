/*
 * Collects named objects and lays them out as one pack. Add keeps unusable names out, so Bytes has
 * only the total size left to refuse. Bytes writes header and index first, then the objects' bytes
 * in the same order, and Save puts that result on disk.
 */
#include "Loader/PackWriter.h"

#include "Common/FileStreamEx.h"
#include "Engine/Log.h"
#include "Loader/PackFormat.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace Kestrola::Vexo::Loader {

namespace Log = Engine::Log;

bool PackWriter::Add(std::string name, std::vector<uint8_t> bytes)
{
    if (name.size() > Common::FileStreamEx::kMaxStringBytes) {
        Log::Error("PackWriter Add, object name too long : {} bytes", name.size());
        return false;
    }
    const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(name.data()), name.size());
    // A name that decoding would change is not valid UTF-8, so comparing it with its decoded form
    // finds bad bytes.
    if (name.empty() || Common::DecodeUtf8(raw) != name) {
        Log::Error("PackWriter Add, invalid object name : {}", name);
        return false;
    }
    if (std::any_of(m_Items.begin(), m_Items.end(), [&](const Item& item) { return item.name == name; })) {
        Log::Error("PackWriter Add, object already in the pack : {}", name);
        return false;
    }
    m_Items.push_back({std::move(name), std::move(bytes)});
    return true;
}

std::optional<std::vector<uint8_t>> PackWriter::Bytes() const
{
    // The first object starts right after the index, so the index size is summed up front. Objects
    // "a" (3 bytes) and "bc" (5 bytes) give 10 + 11 + 12 = 33; their offsets are then 33 and 36.
    uint64_t offset = PackFormat::kHeaderBytes;
    for (const auto& item : m_Items)
        offset += 2 + item.name.size() + 8;
    Common::FileStreamEx fs;
    fs.Open();
    for (uint8_t b : PackFormat::kMagic)
        fs.WriteByte(b);
    fs.WriteUShort(PackFormat::kVersion);
    fs.WriteUInt(static_cast<uint32_t>(m_Items.size()));
    for (const auto& item : m_Items) {
        // Tested before the casts below, so neither offset nor length can lose high bits.
        if (offset + item.bytes.size() > std::numeric_limits<uint32_t>::max()) {
            Log::Error("PackWriter Bytes, pack larger than 4 GiB at : {}", item.name);
            return std::nullopt;
        }
        fs.WriteString(item.name);
        fs.WriteUInt(static_cast<uint32_t>(offset));
        fs.WriteUInt(static_cast<uint32_t>(item.bytes.size()));
        offset += item.bytes.size();
    }
    std::vector<uint8_t> out(fs.GetStream().begin(), fs.GetStream().end());
    for (const auto& item : m_Items)
        out.insert(out.end(), item.bytes.begin(), item.bytes.end());
    return out;
}

bool PackWriter::Save(const std::string& path) const
{
    // Built before the file is opened, so a refused pack leaves an existing file untouched.
    auto bytes = Bytes();
    if (!bytes)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
    if (!out) {
        Log::Error("PackWriter Save failed : {}", path);
        return false;
    }
    return true;
}

} // namespace Kestrola::Vexo::Loader

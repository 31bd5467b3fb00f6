#pragma once
#include "Engine/FileRead.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Loader {

// The largest resource file read, by kind (the file's extension). Far above what any
// world needs (the default tables are under 64 KiB), so only a damaged or hostile file
// meets them.
inline constexpr uint64_t kMaxTableBytes = 64ull << 20; // ".bytes" tables
inline constexpr uint64_t kMaxTextBytes = 4ull << 20;   // ".txt": tips, settings, manifests
inline constexpr uint64_t kMaxPackBytes = 64ull << 20;  // packs: ".ui", ".shader", ".template", ".sound", ...
uint64_t ResourceSizeLimit(std::string_view path);

// Reads a "file://" path (or a plain path) whole, within its kind's limit, as a
// std::vector<uint8_t> or Engine::FileBytes; none when it cannot be read, with the reason in
// `error`.
template <typename Bytes = std::vector<uint8_t>>
std::optional<Bytes> ReadLocalFile(const std::string& path, Engine::FileReadError* error = nullptr);

extern template std::optional<std::vector<uint8_t>> ReadLocalFile<std::vector<uint8_t>>(const std::string&, Engine::FileReadError*);
extern template std::optional<Engine::FileBytes> ReadLocalFile<Engine::FileBytes>(const std::string&, Engine::FileReadError*);

} // namespace Kestrola::Vexo::Loader

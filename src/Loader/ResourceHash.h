#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo::Loader {

using ContentHash = std::array<uint8_t, 32>;

// SHA-256 of a resource folder's content: every regular file under it, in the order of their
// paths relative to it, each as its path, its size and its bytes (each within its kind's
// size limit). The same files give the same hash wherever the folder is; none, with the
// reason in `error`, when the folder or a file in it cannot be read.
std::optional<ContentHash> ResourceContentHash(const std::string& folder, std::string* error = nullptr);

// Lower-case hexadecimal digits of the hash, the first `digits` of them.
std::string HashText(const ContentHash& hash, size_t digits = 64);

} // namespace Kestrola::Vexo::Loader

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Engine {

// Why a whole-file read gave nothing.
struct FileReadError {
    bool missing = false; // no such file
    std::string reason;   // "not found", "a folder, not a file", "larger than N bytes", ...
};

// A whole regular file of at most maxBytes, read with one read into memory. Anything
// else (missing, a folder, a device or pipe, too large, a failed read) gives none and
// says why in `error`; it never blocks on a pipe, never throws and never reads past the
// limit, so a never-ending file costs nothing.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t maxBytes,
                                                  FileReadError* error = nullptr);

} // namespace Kestrola::Vexo::Engine

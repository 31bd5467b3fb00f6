#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Engine {

// Why a whole-file read gave nothing.
struct FileReadError {
    bool missing = false; // no such file
    std::string reason;   // "not found", "a folder, not a file", "larger than N bytes", ...
};

// Memory for bytes that are written before they are read: a list grown with it leaves its
// new bytes as they are instead of zero-filling them.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() noexcept = default;
    template <typename U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A file's bytes read into memory that is not zero-filled first, as the read fills it: for
// the large files read at start-up (the tables).
using FileBytes = std::vector<uint8_t, UnfilledAllocator<uint8_t>>;

// A whole regular file of at most maxBytes, read with one read into memory, as a
// std::vector<uint8_t> or FileBytes. Anything else (missing, a folder, a device or pipe,
// too large, a failed read) gives none and says why in `error`; it never blocks on a pipe,
// never throws and never reads past the limit, so a never-ending file costs nothing.
template <typename Bytes = std::vector<uint8_t>>
std::optional<Bytes> ReadWholeFile(const std::string& path, uint64_t maxBytes, FileReadError* error = nullptr);

extern template std::optional<std::vector<uint8_t>> ReadWholeFile<std::vector<uint8_t>>(const std::string&, uint64_t, FileReadError*);
extern template std::optional<FileBytes> ReadWholeFile<FileBytes>(const std::string&, uint64_t, FileReadError*);

} // namespace Kestrola::Vexo::Engine

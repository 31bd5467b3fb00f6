#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Data {

// The memory of one table's lists: carved in order from large blocks, never given back one
// by one; Release frees every block at once. A table's thousands of small lists so cost a
// pointer bump each to make and nothing each to drop.
class TableArena {
public:
    TableArena() = default;
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;

    // bytes at an alignment of align (a power of two, at most that of max_align_t).
    void* Allocate(size_t bytes, size_t align)
    {
        const uintptr_t at = (m_At + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
        if (at > m_End || bytes > m_End - at) [[unlikely]]
            return FromNewBlock(bytes);
        m_At = at + bytes;
        return reinterpret_cast<void*>(at);
    }
    void Release();

private:
    static constexpr size_t kFirstBlock = 64 << 10;
    static constexpr size_t kLargestBlock = 4 << 20;

    void* FromNewBlock(size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    uintptr_t m_At = 0;
    uintptr_t m_End = 0;
    size_t m_NextBlock = kFirstBlock;
};

} // namespace Kestrola::Vexo::Data

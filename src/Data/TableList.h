#pragma once
#include "Data/TableArena.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace Kestrola::Vexo::Data {

// Memory for a record's lists: from a loaded table's arena, which frees them all at once
// when the table is cleared, or from the heap (records made by the data tool, copies).
// A list copied from a loaded record owns its copy on the heap, so no copy outlives the
// table's memory; a list moved keeps its memory's owner, which is how the reader hands a
// record a list made in its table's arena.
template <typename T>
class TableAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    TableAllocator() noexcept = default;
    explicit TableAllocator(TableArena* arena) noexcept : m_Arena(arena) {}
    template <typename U>
    TableAllocator(const TableAllocator<U>& other) noexcept : m_Arena(other.Arena())
    {
    }

    T* allocate(size_t n)
    {
        if (!m_Arena)
            return std::allocator<T>{}.allocate(n);
        if (n > std::allocator_traits<TableAllocator>::max_size(*this)) [[unlikely]]
            throw std::bad_array_new_length();
        return static_cast<T*>(m_Arena->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (!m_Arena)
            std::allocator<T>{}.deallocate(p, n);
    }
    TableAllocator select_on_container_copy_construction() const noexcept { return {}; }

    TableArena* Arena() const noexcept { return m_Arena; }
    template <typename U>
    bool operator==(const TableAllocator<U>& other) const noexcept
    {
        return m_Arena == other.Arena();
    }

private:
    TableArena* m_Arena = nullptr;
};

// A list field of a table record.
template <typename T>
using TableList = std::vector<T, TableAllocator<T>>;

// A list compares with a plain vector of the same values.
template <typename T>
bool operator==(const TableList<T>& a, const std::vector<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace Kestrola::Vexo::Data

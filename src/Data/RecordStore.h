#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Kestrola::Vexo::Data {

// Records built in place, in chunks that never move: a record's address stays fixed while
// it is held, and a table read with its count reserved takes one chunk for all its records.
template <typename T>
class RecordStore {
public:
    // Room for n more records in the last chunk.
    void Reserve(size_t n)
    {
        if (n > Spare())
            m_Chunks.emplace_back().reserve(n);
    }
    // A new default record at the end.
    T& Append()
    {
        if (Spare() == 0)
            Reserve(std::max<size_t>(kFirstChunk, m_Chunks.empty() ? 0 : m_Chunks.back().capacity() * 2));
        return m_Chunks.back().emplace_back();
    }
    // Drops the record appended last.
    void DropLast() { m_Chunks.back().pop_back(); }
    void Clear() { m_Chunks.clear(); }

private:
    static constexpr size_t kFirstChunk = 16;

    size_t Spare() const { return m_Chunks.empty() ? 0 : m_Chunks.back().capacity() - m_Chunks.back().size(); }

    std::vector<std::vector<T>> m_Chunks;
};

} // namespace Kestrola::Vexo::Data

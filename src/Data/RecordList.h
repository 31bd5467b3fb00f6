#pragma once
#include "Data/RecordStore.h"

#include <vector>

namespace Kestrola::Vexo::Data {

// Records in file order with fixed addresses; for the tables without a key.
template <typename T>
class RecordList {
public:
    using Record = T;

    void Reserve(size_t n)
    {
        m_Store.Reserve(n);
        m_Records.reserve(m_Records.size() + n);
    }
    // A new record at the end of the list, to be filled in place.
    T& Append()
    {
        T& record = m_Store.Append();
        m_Records.push_back(&record);
        return record;
    }
    void DropLast()
    {
        m_Records.pop_back();
        m_Store.DropLast();
    }
    void Clear()
    {
        m_Records.clear();
        m_Store.Clear();
    }
    size_t Size() const { return m_Records.size(); }
    std::vector<const T*> Values() const { return m_Records; }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

private:
    RecordStore<T> m_Store;
    std::vector<const T*> m_Records;
};

} // namespace Kestrola::Vexo::Data

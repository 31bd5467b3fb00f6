#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Data {

// Records by key, listed in the order their keys first came (file order), never in hash
// order. The table owns its records; their addresses stay fixed while they are held.
template <typename Key, typename T>
class KeyedTable {
public:
    using Entry = std::pair<Key, std::unique_ptr<T>>;

    // Keeps the first record of a key: false (and the record dropped) when the key is taken.
    bool Add(Key key, std::unique_ptr<T> record)
    {
        if (m_Index.contains(key))
            return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(record));
        return true;
    }
    // Puts the record under its key, in the key's first place when it was taken before.
    void Replace(Key key, std::unique_ptr<T> record)
    {
        auto it = m_Index.find(key);
        if (it == m_Index.end())
            Add(key, std::move(record));
        else
            m_Entries[it->second].second = std::move(record);
    }
    const T* Find(const Key& key) const
    {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : m_Entries[it->second].second.get();
    }
    bool Contains(const Key& key) const { return m_Index.contains(key); }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    void Clear()
    {
        m_Index.clear();
        m_Entries.clear();
    }
    // The records in key order of first appearance.
    std::vector<const T*> Values() const
    {
        std::vector<const T*> out;
        out.reserve(m_Entries.size());
        for (const auto& e : m_Entries)
            out.push_back(e.second.get());
        return out;
    }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::map<Key, size_t> m_Index;
};

} // namespace Kestrola::Vexo::Data

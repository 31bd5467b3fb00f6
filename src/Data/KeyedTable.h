#pragma once
#include "Data/RecordStore.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Data {

// Records by key, listed in the order their keys first came (file order), never in hash
// order. The table owns its records, built in place; their addresses stay fixed while they
// are held. A table is read by appending a record, filling it, then keeping it under its
// key or dropping it.
template <typename Key, typename T>
class KeyedTable {
public:
    using Record = T;
    using Entry = std::pair<Key, const T*>;

    // Room for n more records and keys.
    void Reserve(size_t n)
    {
        m_Store.Reserve(n);
        m_Entries.reserve(m_Entries.size() + n);
        Rehash(m_Entries.size() + n);
    }
    // A new record, to be filled in place, then kept or dropped.
    T& Append()
    {
        m_Pending = &m_Store.Append();
        return *m_Pending;
    }
    void DropLast()
    {
        m_Store.DropLast();
        m_Pending = nullptr;
    }
    // Keeps the record appended last under its key: false (and the record dropped) when the
    // key is taken, so the first record of a key stays.
    bool KeepLast(Key key)
    {
        Rehash(m_Entries.size() + 1);
        size_t slot = SlotOf(key);
        if (m_Slots[slot] != 0) {
            DropLast();
            return false;
        }
        Insert(slot, key);
        return true;
    }
    // Puts the record appended last under its key, in the key's first place when it was
    // taken before (the earlier record is no longer listed).
    void ReplaceLast(Key key)
    {
        Rehash(m_Entries.size() + 1);
        size_t slot = SlotOf(key);
        if (m_Slots[slot] != 0)
            m_Entries[m_Slots[slot] - 1].second = m_Pending;
        else
            Insert(slot, key);
        m_Pending = nullptr;
    }

    const T* Find(const Key& key) const
    {
        if (m_Slots.empty())
            return nullptr;
        uint32_t entry = m_Slots[SlotOf(key)];
        return entry == 0 ? nullptr : m_Entries[entry - 1].second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    void Clear()
    {
        m_Entries.clear();
        m_Slots.clear();
        m_Store.Clear();
        m_Pending = nullptr;
    }
    // The records in key order of first appearance.
    std::vector<const T*> Values() const
    {
        std::vector<const T*> out;
        out.reserve(m_Entries.size());
        for (const auto& e : m_Entries)
            out.push_back(e.second);
        return out;
    }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    // Fibonacci hashing: the top bits of the product, so keys with a common stride spread.
    size_t Home(Key key) const
    {
        auto bits = static_cast<uint64_t>(static_cast<uint32_t>(key));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_Shift);
    }
    // The slot holding the key, or the empty slot where it would go.
    size_t SlotOf(const Key& key) const
    {
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = Home(key);; i = (i + 1) & mask)
            if (m_Slots[i] == 0 || m_Entries[m_Slots[i] - 1].first == key)
                return i;
    }
    void Insert(size_t slot, Key key)
    {
        m_Entries.emplace_back(key, m_Pending);
        m_Slots[slot] = static_cast<uint32_t>(m_Entries.size());
        m_Pending = nullptr;
    }
    // Keeps at least twice as many slots as keys, so probes stay short.
    void Rehash(size_t keys)
    {
        if (keys * 2 <= m_Slots.size())
            return;
        const size_t size = std::bit_ceil(std::max<size_t>(keys * 2, 16));
        m_Shift = 64 - std::countr_zero(size);
        m_Slots.assign(size, 0);
        for (size_t e = 0; e < m_Entries.size(); ++e)
            m_Slots[SlotOf(m_Entries[e].first)] = static_cast<uint32_t>(e + 1);
    }

    RecordStore<T> m_Store;
    std::vector<Entry> m_Entries;
    std::vector<uint32_t> m_Slots; // entry index + 1; 0 is an empty slot
    int m_Shift = 64;
    T* m_Pending = nullptr;
};

} // namespace Kestrola::Vexo::Data

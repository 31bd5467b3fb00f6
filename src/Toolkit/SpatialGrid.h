#pragma once
#include "Toolkit/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

// Keys with boxes on a large plane, bucketed into square cells, so that what may lie in a
// rect is found by looking at the cells it covers rather than at every key. A query gives
// a superset (each key whose cells meet the rect, once); callers test the boxes themselves.
// A box over more than maxCells cells, or one that is not finite, is kept aside and given
// by every query.
template <typename Key>
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 512, int64_t maxCells = 64)
        : m_Cell(cellSize > 0 ? cellSize : 512), m_MaxCells(std::max<int64_t>(1, maxCells))
    {
    }

    // Adds the key, or moves it to its new box.
    void Place(Key key, const Rect& box)
    {
        Cells cells = CellsOf(box);
        auto [it, added] = m_Where.try_emplace(key, cells);
        if (!added) {
            if (it->second == cells)
                return;
            Unlink(key, it->second);
            it->second = cells;
        }
        Link(key, cells);
    }

    void Remove(Key key)
    {
        auto it = m_Where.find(key);
        if (it == m_Where.end())
            return;
        Unlink(key, it->second);
        m_Where.erase(it);
    }

    void Clear()
    {
        m_Where.clear();
        m_Buckets.clear();
        m_Aside.clear();
    }

    bool Contains(Key key) const { return m_Where.contains(key); }
    size_t Size() const { return m_Where.size(); }

    // Appends every key whose cells meet the rect, each once, in no particular order.
    void Query(const Rect& rect, std::vector<Key>& out) const
    {
        out.insert(out.end(), m_Aside.begin(), m_Aside.end());
        Cells range = CellsOf(rect);
        if (!range.finite) {
            for (const auto& [key, cells] : m_Where)
                if (!cells.aside)
                    out.push_back(key);
            return;
        }
        // A key over several cells is given at the first of them the rect covers.
        auto take = [&](int32_t x, int32_t y, const std::vector<Entry>& entries) {
            for (const Entry& e : entries)
                if (x == std::max(e.cells.x0, range.x0) && y == std::max(e.cells.y0, range.y0))
                    out.push_back(e.key);
        };
        int64_t covered = (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.y1) - range.y0 + 1);
        if (covered > static_cast<int64_t>(m_Buckets.size())) {
            for (const auto& [cell, entries] : m_Buckets) {
                auto x = static_cast<int32_t>(cell >> 32), y = static_cast<int32_t>(static_cast<uint32_t>(cell));
                if (x >= range.x0 && x <= range.x1 && y >= range.y0 && y <= range.y1)
                    take(x, y, entries);
            }
        } else {
            for (int32_t y = range.y0; y <= range.y1; ++y)
                for (int32_t x = range.x0; x <= range.x1; ++x)
                    if (auto it = m_Buckets.find(CellKey(x, y)); it != m_Buckets.end())
                        take(x, y, it->second);
        }
    }

private:
    struct Cells {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool finite = true;
        bool aside = false;
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    static int64_t CellKey(int32_t x, int32_t y)
    {
        return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(y));
    }

    Cells CellsOf(const Rect& box) const
    {
        // Far beyond any page: such a box is kept aside rather than cut to a range.
        constexpr float kFar = 1e9f;
        Cells cells;
        float x0 = std::floor(box.x / m_Cell), y0 = std::floor(box.y / m_Cell);
        float x1 = std::floor(box.Right() / m_Cell), y1 = std::floor(box.Bottom() / m_Cell);
        bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
                      std::abs(x0) < kFar && std::abs(y0) < kFar && std::abs(x1) < kFar && std::abs(y1) < kFar;
        if (!finite) {
            cells.finite = false;
            cells.aside = true;
            return cells;
        }
        cells.x0 = static_cast<int32_t>(x0);
        cells.y0 = static_cast<int32_t>(y0);
        cells.x1 = static_cast<int32_t>(x1);
        cells.y1 = static_cast<int32_t>(y1);
        cells.aside = (static_cast<int64_t>(cells.x1) - cells.x0 + 1) * (static_cast<int64_t>(cells.y1) - cells.y0 + 1) > m_MaxCells;
        return cells;
    }

    void Link(Key key, const Cells& cells)
    {
        if (cells.aside) {
            m_Aside.push_back(key);
            return;
        }
        for (int32_t y = cells.y0; y <= cells.y1; ++y)
            for (int32_t x = cells.x0; x <= cells.x1; ++x)
                m_Buckets[CellKey(x, y)].push_back({key, cells});
    }

    template <typename T, typename Is>
    static void Drop(std::vector<T>& list, Is is)
    {
        auto it = std::find_if(list.begin(), list.end(), is);
        if (it == list.end())
            return;
        *it = list.back();
        list.pop_back();
    }

    void Unlink(Key key, const Cells& cells)
    {
        if (cells.aside) {
            Drop(m_Aside, [&](Key k) { return k == key; });
            return;
        }
        for (int32_t y = cells.y0; y <= cells.y1; ++y)
            for (int32_t x = cells.x0; x <= cells.x1; ++x) {
                auto it = m_Buckets.find(CellKey(x, y));
                if (it == m_Buckets.end())
                    continue;
                Drop(it->second, [&](const Entry& e) { return e.key == key; });
                if (it->second.empty())
                    m_Buckets.erase(it);
            }
    }

    float m_Cell;
    int64_t m_MaxCells;
    std::unordered_map<Key, Cells> m_Where;
    struct Entry {
        Key key;
        Cells cells;
    };
    std::unordered_map<int64_t, std::vector<Entry>> m_Buckets;
    std::vector<Key> m_Aside;
};

} // namespace Kestrola::Vexo::Toolkit

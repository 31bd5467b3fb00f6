/*
 * Numbers the lands densely, packs their lines into flat arrays and runs Dijkstra's algorithm over
 * them with a binary heap. SearchPath stops at its end land and reads the route from the visit
 * marks; SearchTree runs until the heap is empty and copies the parents out, so PathInTree can
 * answer later without a search. Both searches use the heap and marks held in the object, so each
 * overwrites the last one's result and two must not run at once on one graph.
 */
#include "Logic/Land/RouteGraph.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Land {

RouteGraph::RouteGraph(const std::vector<LandNode>& lands)
{
    // First pass: every land and every line end gets its dense index, in table order.
    std::vector<const LandNode*> kept;
    for (const LandNode& land : lands) {
        if (IndexOf(land.LandId) >= 0)
            continue;
        AddNode(land.LandId);
        kept.push_back(&land);
    }
    // Runs only after every listed land is numbered: a line end added earlier would make its own
    // table row look like a duplicate, and that row's lines would be lost.
    for (const LandNode* land : kept)
        for (const Line& line : land->Lines)
            if (IndexOf(line.EndId) < 0)
                AddNode(line.EndId);

    m_IsRegimeLead.assign(m_LandIds.size(), 0);
    m_FirstLine.assign(m_LandIds.size() + 1, 0);
    std::vector<std::vector<Line>> linesOf(m_LandIds.size());
    for (const LandNode* land : kept) {
        int32_t i = IndexOf(land->LandId);
        m_IsRegimeLead[static_cast<size_t>(i)] = land->IsRegimeLead ? 1 : 0;
        linesOf[static_cast<size_t>(i)] = land->Lines;
    }
    // Land i owns the lines from m_FirstLine[i] up to, but not including, m_FirstLine[i + 1]:
    // lands with 2, 0 and 3 lines give 0, 2, 2, 5.
    for (size_t i = 0; i < linesOf.size(); ++i) {
        m_FirstLine[i] = static_cast<uint32_t>(m_LineEnd.size());
        for (const Line& line : linesOf[i]) {
            m_LineEnd.push_back(IndexOf(line.EndId));
            // A negative length would let the search improve a land for ever; it reads as 0.
            m_LineLength.push_back(static_cast<float>(std::max(line.Length, 0)));
        }
    }
    m_FirstLine[linesOf.size()] = static_cast<uint32_t>(m_LineEnd.size());
    m_Visit.assign(m_LandIds.size(), Visit{});
}

// Does not look for the id itself, so callers check IndexOf first. The insert keeps m_Index
// sorted, which the binary search in IndexOf needs.
int32_t RouteGraph::AddNode(int32_t landId)
{
    auto index = static_cast<int32_t>(m_LandIds.size());
    m_LandIds.push_back(landId);
    auto at = std::lower_bound(m_Index.begin(), m_Index.end(), std::pair{landId, INT32_MIN});
    m_Index.insert(at, {landId, index});
    return index;
}

int32_t RouteGraph::IndexOf(int32_t landId) const
{
    auto at = std::lower_bound(m_Index.begin(), m_Index.end(), std::pair{landId, INT32_MIN});
    return (at != m_Index.end() && at->first == landId) ? at->second : -1;
}

std::optional<std::vector<int32_t>> RouteGraph::SearchPath(int32_t startId, int32_t endId, int32_t mainLandId)
{
    if (startId == endId)
        return std::vector<int32_t>{startId};
    const int32_t start = IndexOf(startId);
    const int32_t end = IndexOf(endId);
    if (start < 0 || end < 0 || !Search(start, end, mainLandId))
        return std::nullopt;
    return ConstructPath(end);
}

RouteGraph::Tree RouteGraph::SearchTree(int32_t startId, int32_t mainLandId)
{
    const int32_t start = IndexOf(startId);
    if (start < 0)
        return {};
    // No heap key is -1, so this search ends only when the heap is empty.
    Search(start, -1, mainLandId);
    Tree tree(m_LandIds.size(), kNoRoute);
    for (size_t i = 0; i < tree.size(); ++i)
        if (m_Visit[i].Seen == m_Stamp)
            tree[i] = m_Visit[i].Parent;
    return tree;
}

std::optional<std::vector<int32_t>> RouteGraph::PathInTree(const Tree& tree, int32_t startId, int32_t endId) const
{
    if (startId == endId)
        return std::vector<int32_t>{startId};
    const int32_t end = IndexOf(endId);
    // An unknown start gives an empty tree, so emptiness is tested before the tree is indexed.
    if (end < 0 || tree.empty() || tree[static_cast<size_t>(end)] == kNoRoute)
        return std::nullopt;
    std::vector<int32_t> path;
    for (int32_t i = end; i != -1; i = tree[static_cast<size_t>(i)])
        path.push_back(m_LandIds[static_cast<size_t>(i)]);
    std::reverse(path.begin(), path.end());
    return path;
}

bool RouteGraph::Search(int32_t start, int32_t end, int32_t mainLandId)
{
    // Raising the stamp makes all earlier marks stale without clearing the array. The value 0 is
    // skipped because untouched marks hold it.
    if (++m_Stamp == 0) { // the stamp wrapped: forget every old mark
        for (Visit& v : m_Visit)
            v.Seen = 0;
        m_Stamp = 1;
    }
    m_Heap.Clear();
    m_Visit[static_cast<size_t>(start)] = {0.0f, -1, m_Stamp};
    m_Heap.Insert(start, 0.0f);

    while (!m_Heap.IsEmpty()) {
        const MinHeap::Node entry = m_Heap.ExtractMin();
        const auto node = static_cast<size_t>(entry.Key);
        if (entry.Key == end)
            return true;
        // Comes after the end test, so another country's home can still be a destination.
        if (m_IsRegimeLead[node] && m_LandIds[node] != mainLandId && entry.Key != start)
            continue;
        // An entry left behind when a shorter way to its land was found later would be
        // expanded again with the land's best distance; with no line shorter than 0 that
        // changes nothing, so it is passed over.
        const float base = m_Visit[node].Dist;
        if (entry.Value > base)
            continue;
        for (uint32_t l = m_FirstLine[node]; l < m_FirstLine[node + 1]; ++l) {
            const float d = base + m_LineLength[l];
            Visit& to = m_Visit[static_cast<size_t>(m_LineEnd[l])];
            // A land reached at 9 and then at 7 is in the heap twice, and its entry of 9 is
            // dropped above. A second way of length 7 is not less, so the first parent stays.
            if (to.Seen != m_Stamp || d < to.Dist) {
                to = {d, entry.Key, m_Stamp};
                m_Heap.Insert(m_LineEnd[l], d);
            }
        }
    }
    return false;
}

std::vector<int32_t> RouteGraph::ConstructPath(int32_t endIndex) const
{
    std::vector<int32_t> path;
    for (int32_t i = endIndex; i != -1; i = m_Visit[static_cast<size_t>(i)].Parent)
        path.push_back(m_LandIds[static_cast<size_t>(i)]);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Kestrola::Vexo::Logic::Land

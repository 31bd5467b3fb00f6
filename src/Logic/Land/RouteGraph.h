#pragma once
#include "Logic/Land/MinHeap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {

// The sea routes between lands, held densely for the shortest-route search. Routes are
// directed; the lines of a land keep their table order, which settles ties.
class RouteGraph {
public:
    struct Line {
        int32_t EndId = 0;
        int32_t Length = 0;
    };
    struct LandNode {
        int32_t LandId = 0;
        bool IsRegimeLead = false; // another country's home: routes end there, never pass
        std::vector<Line> Lines;
    };

    RouteGraph() = default;
    // Lands in table order; a land id given twice keeps its first entry. Line ends that are
    // no land of the list become lands without lines.
    explicit RouteGraph(const std::vector<LandNode>& lands);

    // The shortest route from start to end, both included, or none. mainLandId is the
    // player's home, the one country home a route may pass through. The start land is
    // always left, whatever its type: a boat lying at a foreign home can sail away.
    std::optional<std::vector<int32_t>> SearchPath(int32_t startId, int32_t endId, int32_t mainLandId);

    // The routes from one land to all: each land's previous land on the route SearchPath
    // finds to it (by dense index), kNoRoute where none reaches. A search stopped at its end
    // has done exactly what the whole search did up to then, and a land taken from the heap
    // never gets a shorter way, so the routes are the same, ties included.
    using Tree = std::vector<int32_t>;
    static constexpr int32_t kNoRoute = -2;
    Tree SearchTree(int32_t startId, int32_t mainLandId);
    // The route the tree holds from its start to the end, as SearchPath gives it.
    std::optional<std::vector<int32_t>> PathInTree(const Tree& tree, int32_t startId, int32_t endId) const;

    bool Contains(int32_t landId) const { return IndexOf(landId) >= 0; }
    size_t LandCount() const { return m_LandIds.size(); }
    size_t LineCount() const { return m_LineEnd.size(); }

private:
    int32_t IndexOf(int32_t landId) const;
    int32_t AddNode(int32_t landId);
    std::vector<int32_t> ConstructPath(int32_t endIndex) const;
    // Searches from start until end (a dense index, or -1 for every land) is taken from the
    // heap; true when it was.
    bool Search(int32_t start, int32_t end, int32_t mainLandId);

    // Dense land index -> land id, flags and the range of its lines.
    std::vector<int32_t> m_LandIds;
    std::vector<uint8_t> m_IsRegimeLead;
    std::vector<uint32_t> m_FirstLine; // size lands + 1
    std::vector<int32_t> m_LineEnd;    // dense index of each line's end land
    std::vector<float> m_LineLength;
    std::vector<std::pair<int32_t, int32_t>> m_Index; // (land id, dense index), sorted by id

    // Search scratch, reused between searches; a stamp marks the entries of this search.
    struct Visit {
        float Dist = 0;
        int32_t Parent = -1;
        uint32_t Seen = 0;
    };
    MinHeap m_Heap;
    std::vector<Visit> m_Visit;
    uint32_t m_Stamp = 0;
};

} // namespace Kestrola::Vexo::Logic::Land

#pragma once
#include "Logic/Land/RouteGraph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {

// The routes of one game. The graph and the home land stay as they are for a game, and a
// search depends on nothing else, so one search from a land serves every later route from
// it: the route kept is the route a fresh search finds, ties included.
class RouteCache {
public:
    using Route = std::optional<std::vector<int32_t>>;

    // Beyond maxHeld lands held over all its searches the cache starts again, so a huge map
    // stays small.
    explicit RouteCache(size_t maxHeld = kMaxHeld) : m_MaxHeld(maxHeld) {}

    // The route from the routes kept for its start, searched and kept the first time.
    Route Find(RouteGraph& graph, int32_t startId, int32_t endId, int32_t mainLandId);
    void Clear();
    // As Clear, the kept routes freed by ReleaseLater over the next frames.
    void ClearLater();
    // Graph searches made through the cache, cleared or not.
    uint64_t Searches() const { return m_Searches; }
    // Lands held over all the kept searches.
    size_t Held() const { return m_Held; }

    static constexpr size_t kMaxHeld = size_t{1} << 22; // 16 MB of routes

private:
    struct Key {
        int32_t start, main;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    using Trees = std::unordered_map<Key, RouteGraph::Tree, KeyHash>;
    Trees m_Trees; // looked up only, never walked
    size_t m_MaxHeld;
    size_t m_Held = 0;
    uint64_t m_Searches = 0;
};

} // namespace Kestrola::Vexo::Logic::Land

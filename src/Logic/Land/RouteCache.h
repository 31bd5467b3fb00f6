#pragma once
#include "Logic/Land/RouteGraph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {

// The routes of one game by their lands. The graph and the home land stay as they are for
// a game, and a search depends on nothing else, so a route found once is the route every
// later search between the same lands finds, ties included.
class RouteCache {
public:
    using Route = std::optional<std::vector<int32_t>>;

    // The route kept for the lands, or the graph's search, kept for the next time.
    const Route& Find(RouteGraph& graph, int32_t startId, int32_t endId, int32_t mainLandId);
    void Clear() { m_Routes.clear(); }
    size_t Size() const { return m_Routes.size(); }
    // The graph's searches made through the cache, cleared or not.
    uint64_t Searches() const { return m_Searches; }

    // Beyond this many routes the cache starts again, so a game on a huge map stays small.
    static constexpr size_t kMaxRoutes = size_t{1} << 16;

private:
    struct Key {
        int32_t start, end, main;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    std::unordered_map<Key, Route, KeyHash> m_Routes; // looked up only, never walked
    uint64_t m_Searches = 0;
};

} // namespace Kestrola::Vexo::Logic::Land

/*
 * Keeps one search tree for each pair of start and home land and reads routes out of it, searching
 * only when the pair is new. m_Held must equal the entries of all kept trees, so both ways of
 * clearing reset it.
 */
#include "Logic/Land/RouteCache.h"

#include "Logic/ReleaseLater.h"

#include <memory>
#include <utility>

namespace Kestrola::Vexo::Logic::Land {

size_t RouteCache::KeyHash::operator()(const Key& k) const
{
    // Casting to 32 bits first keeps the sign of a negative home id out of the start's half.
    const uint64_t h = (uint64_t{static_cast<uint32_t>(k.start)} << 32 | static_cast<uint32_t>(k.main)) * 0x9e3779b97f4a7c15ULL;
    return static_cast<size_t>(h ^ (h >> 31));
}

RouteCache::Route RouteCache::Find(RouteGraph& graph, int32_t startId, int32_t endId, int32_t mainLandId)
{
    if (startId == endId)
        return std::vector<int32_t>{startId};
    const Key key{startId, mainLandId};
    auto it = m_Trees.find(key);
    if (it == m_Trees.end()) {
        // Tested before the search, with the most entries a tree can have: at the default limit
        // and 1000 lands, 4194 trees fit and the next search clears them first.
        if (m_Held + graph.LandCount() > m_MaxHeld)
            Clear();
        ++m_Searches;
        it = m_Trees.emplace(key, graph.SearchTree(startId, mainLandId)).first;
        m_Held += it->second.size();
    }
    return graph.PathInTree(it->second, startId, endId);
}

void RouteCache::Clear()
{
    m_Trees.clear();
    m_Held = 0;
}

void RouteCache::ClearLater()
{
    ReleaseLater::Keep(std::make_shared<const Trees>(std::exchange(m_Trees, {})));
    m_Held = 0;
}

} // namespace Kestrola::Vexo::Logic::Land

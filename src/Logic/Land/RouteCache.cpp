#include "Logic/Land/RouteCache.h"

namespace Kestrola::Vexo::Logic::Land {

size_t RouteCache::KeyHash::operator()(const Key& k) const
{
    uint64_t h = static_cast<uint32_t>(k.start);
    h = h * 0x9e3779b97f4a7c15ULL ^ static_cast<uint32_t>(k.end);
    h = h * 0x9e3779b97f4a7c15ULL ^ static_cast<uint32_t>(k.main);
    return static_cast<size_t>(h ^ (h >> 29));
}

const RouteCache::Route& RouteCache::Find(RouteGraph& graph, int32_t startId, int32_t endId, int32_t mainLandId)
{
    const Key key{startId, endId, mainLandId};
    if (auto it = m_Routes.find(key); it != m_Routes.end())
        return it->second;
    if (m_Routes.size() >= kMaxRoutes)
        m_Routes.clear();
    ++m_Searches;
    return m_Routes.emplace(key, graph.SearchPath(startId, endId, mainLandId)).first->second;
}

} // namespace Kestrola::Vexo::Logic::Land

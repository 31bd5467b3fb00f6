/*
 * Loads the land table in three parts, the lands, the list of all routes and the lands open at the
 * start, then answers queries from them. Lookups by id go through the keyed table, while the list
 * queries walk it in file order. GetGraphMap uses the routes stored in each land and GetLineMap
 * the separate list of all routes.
 */
#include "Data/Land/LandDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Land {

void LandDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "LandDataMgr", Arena());
    ReadTableRecords(io, m_dicLandInfo, [this](const LandInfo& land) {
        // Copied before KeepLast, which drops the record when the id is taken; the first land of
        // an id stays.
        int32_t id = land.LandID();
        if (!m_dicLandInfo.KeepLast(id))
            Engine::Log::Warning("LandDataMgr Load has the same landId : {}", id);
    });
    // The routes and the unlock list follow the lands in the file, so these reads must keep their
    // order.
    ReadTableRecordList(io, m_AllLineList);
    io.Ints("DefaultUnlockList", m_DefaultUnlockList);
    io.End();
}

std::vector<int32_t> LandDataMgr::GetLandListByType(Vexo::Common::LandType eType) const
{
    std::vector<int32_t> ids;
    for (const auto& [id, land] : m_dicLandInfo)
        if (land->Type() == eType)
            ids.push_back(id);
    return ids;
}

std::vector<std::pair<int32_t, std::vector<int32_t>>> LandDataMgr::GetGraphMap() const
{
    std::vector<std::pair<int32_t, std::vector<int32_t>>> graph;
    graph.reserve(m_dicLandInfo.Size());
    for (const auto& [id, land] : m_dicLandInfo) {
        // The reference stays valid because graph does not grow while the inner loop runs. A land
        // without routes still gets an entry, with an empty list.
        auto& ends = graph.emplace_back(id, std::vector<int32_t>{}).second;
        for (const auto& line : land->LineList())
            ends.push_back(line.EndId());
    }
    return graph;
}

std::vector<std::pair<int32_t, int32_t>> LandDataMgr::GetLineMap() const
{
    std::vector<std::pair<int32_t, int32_t>> lines;
    lines.reserve(m_AllLineList.size());
    for (const auto& line : m_AllLineList)
        lines.emplace_back(line.StartId(), line.EndId());
    return lines;
}

MapPoint LandDataMgr::GetLandPos(int32_t landId) const
{
    const LandInfo* land = GetLandById(landId);
    return land ? land->MarkPoint() : MapPoint{};
}

// Null means either an unknown land or a land without that product. The pointer leads into the
// land's own list, so it must not be used after Clear.
const LandProductInfo* LandDataMgr::GetProduct(int32_t landId, int32_t productId) const
{
    const LandInfo* land = GetLandById(landId);
    if (!land)
        return nullptr;
    for (const auto& product : land->ProductList())
        if (product.ProductId() == productId)
            return &product;
    return nullptr;
}

// Ids left in the table would make KeepLast reject the same lands on the next load.
void LandDataMgr::Clear()
{
    m_dicLandInfo.Clear();
    m_AllLineList.clear();
    m_DefaultUnlockList.clear();
}

} // namespace Kestrola::Vexo::Data::Land

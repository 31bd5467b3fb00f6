/*
 * Turns a path of land ids into sailing legs and their total distance. The path comes from
 * LandLogic for two end lands, or straight from the caller.
 */
#include "Logic/Boat/SailData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Land/LandLogic.h"

namespace Kestrola::Vexo::Logic::Boat {

SailData::SailData(int32_t startId, int32_t endId) { RefreshSail(startId, endId); }

SailData::SailData(const std::vector<int32_t>& pathList) : m_HasRoute(!pathList.empty())
{
    if (pathList.empty())
        return;
    // The ends are set here because the path form of RefreshSail fills in just the legs and the
    // distance.
    m_StartLandId = pathList.front();
    m_TartLandId = pathList.back();
    RefreshSail(pathList);
}

bool SailData::RefreshSail(int32_t startId, int32_t endId)
{
    m_SailList.clear();
    m_Distance = 0;
    m_TartLandId = endId;
    m_StartLandId = startId;
    auto path = Land::LandLogic::GetSailList(startId, endId);
    // Without a route the ends stay set, but the legs are empty and the distance is 0.
    m_HasRoute = path.has_value();
    if (path)
        RefreshSail(*path);
    return m_HasRoute;
}

void SailData::RefreshSail(const std::vector<int32_t>& pathList)
{
    m_SailList.clear();
    m_Distance = 0;
    const auto& lands = Data::StaticData::LandMgr();
    // Writing i + 1 keeps an empty path from wrapping below zero. The path 1, 4, 7 gives the pairs
    // 1-4 and 4-7; with lines of 30 and 45 the distance is 75.
    for (size_t i = 0; i + 1 < pathList.size(); ++i) {
        const auto* from = lands.GetLandById(pathList[i]);
        if (!from)
            continue;
        for (const auto& line : from->LineList()) {
            if (line.EndId() != pathList[i + 1])
                continue;
            m_SailList.emplace_back(pathList[i], &line, from->MarkPoint());
            m_Distance = Common::SaturateAdd(m_Distance, line.Dictance());
        }
    }
}

} // namespace Kestrola::Vexo::Logic::Boat

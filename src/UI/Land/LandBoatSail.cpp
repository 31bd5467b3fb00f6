#include "UI/Land/LandBoatSail.h"

#include "Data/RecordIo.h"
#include "Data/StaticData.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Land {

namespace {

Toolkit::Vec2 MarkPoint(int32_t landId)
{
    auto p = Data::StaticData::LandMgr().GetLandPos(landId);
    return {p.x, p.y};
}

} // namespace

LandBoatSail::LandBoatSail(int32_t startId, int32_t endId, float duration, std::span<const Data::MapPoint> pathList)
    : m_StartPos(MarkPoint(startId)), m_TargetPos(MarkPoint(endId)), m_Duration(duration)
{
    for (const auto& p : pathList)
        m_PathList.push_back({p.x, p.y});
    ReversePath();
}

void LandBoatSail::ReversePath()
{
    for (auto& p : m_PathList)
        p = p + m_StartPos;
    // A route without points of its own runs straight from land to land.
    if (m_PathList.size() < 2)
        m_PathList = {m_StartPos, m_TargetPos};
    m_ReversePathList.assign(m_PathList.rbegin(), m_PathList.rend());
    m_Path = Toolkit::Path::Smooth(m_PathList);
    // PointAt runs straight between the path's points, so their box holds all it gives.
    m_Bounds = Toolkit::BoundsOf(m_Path.Points());
}

Toolkit::Vec2 LandBoatSail::PointAt(float t, bool reverse) const
{
    return m_Path.PointAt(reverse ? 1 - t : t);
}

} // namespace Kestrola::Vexo::UI::Land

#pragma once
#include "Toolkit/Geometry.h"
#include "Toolkit/Spline.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Kestrola::Vexo::Data {
struct MapPoint;
}

namespace Kestrola::Vexo::UI::Land {

// One route segment a boat marker travels: between two lands' mark points, through the
// route's points (the table gives them relative to the start land's mark point).
class LandBoatSail {
public:
    LandBoatSail(int32_t startId, int32_t endId, float duration, std::span<const Data::MapPoint> pathList);

    // The route points made page points, and the same in reverse order.
    void ReversePath();

    Toolkit::Vec2 StartPos() const { return m_StartPos; }
    Toolkit::Vec2 TargetPos() const { return m_TargetPos; }
    float Duration() const { return m_Duration; }
    void Duration(float duration) { m_Duration = duration; }
    const std::vector<Toolkit::Vec2>& PathList() const { return m_PathList; }
    const std::vector<Toolkit::Vec2>& ReversePathList() const { return m_ReversePathList; }
    // Where a boat is a fraction of the way along, by distance on the smooth path.
    Toolkit::Vec2 PointAt(float t, bool reverse) const;
    // The smooth path's length.
    float Length() const { return m_Path.Length(); }
    // The box of every point PointAt gives.
    const Toolkit::Rect& Bounds() const { return m_Bounds; }

private:
    Toolkit::Vec2 m_StartPos;
    Toolkit::Vec2 m_TargetPos;
    float m_Duration;
    std::vector<Toolkit::Vec2> m_PathList;
    std::vector<Toolkit::Vec2> m_ReversePathList;
    Toolkit::Path m_Path;
    Toolkit::Rect m_Bounds;
};

} // namespace Kestrola::Vexo::UI::Land

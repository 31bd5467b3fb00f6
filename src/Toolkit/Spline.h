#pragma once
#include "Toolkit/Geometry.h"

#include <vector>

namespace Kestrola::Vexo::Toolkit {

// Points through the given ones on a smooth Catmull-Rom curve (ends repeated), a few
// samples per segment; fewer than three points stay as they are.
std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points, int samplesPerSegment = 12);

// A polyline walked by distance, so a tween along it moves at an even speed.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vec2> polyline);
    // A Catmull-Rom path through the points.
    static Path Smooth(const std::vector<Vec2>& points);

    float Length() const { return m_Lengths.empty() ? 0 : m_Lengths.back(); }
    // The point at fraction t of the length; t is clamped to [0, 1].
    Vec2 PointAt(float t) const;
    const std::vector<Vec2>& Points() const { return m_Points; }

private:
    std::vector<Vec2> m_Points;
    std::vector<float> m_Lengths; // distance from the start to each point
};

} // namespace Kestrola::Vexo::Toolkit

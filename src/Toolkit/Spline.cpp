/*
 * Samples smooth curves into polylines and walks them by distance. Path::Smooth takes its points
 * from CatmullRom, the constructor sums the segment lengths, and PointAt searches those sums.
 */
#include "Toolkit/Spline.h"

#include <algorithm>

namespace Kestrola::Vexo::Toolkit {

namespace {

// Gives the curve between p1 and p2: t = 0 is p1 and t = 1 is p2, while p0 and p3 only bend it.
Vec2 CatmullRomPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points, int samplesPerSegment)
{
    if (points.size() < 3 || samplesPerSegment < 1)
        return points;
    std::vector<Vec2> out;
    out.reserve((points.size() - 1) * static_cast<size_t>(samplesPerSegment) + 1);
    size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        Vec2 p0 = points[i == 0 ? 0 : i - 1];
        Vec2 p3 = points[std::min(i + 2, last)];
        // Stops short of t = 1, which is the next segment's first sample; the very last point is
        // added after the loop. Three points at 12 samples give 25.
        for (int s = 0; s < samplesPerSegment; ++s)
            out.push_back(CatmullRomPoint(p0, points[i], points[i + 1], p3, static_cast<float>(s) / samplesPerSegment));
    }
    out.push_back(points[last]);
    return out;
}

Path::Path(std::vector<Vec2> polyline) : m_Points(std::move(polyline))
{
    m_Lengths.reserve(m_Points.size());
    float total = 0;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0)
            total += (m_Points[i] - m_Points[i - 1]).Length();
        // One entry per point, never decreasing, as the binary search in PointAt needs.
        m_Lengths.push_back(total);
    }
}

Path Path::Smooth(const std::vector<Vec2>& points)
{
    return Path(CatmullRom(points));
}

Vec2 Path::PointAt(float t) const
{
    if (m_Points.empty())
        return {};
    if (m_Points.size() == 1 || Length() <= 0)
        return m_Points.front();
    // For (0,0), (10,0), (10,30) the lengths are 0, 10, 40; t = 0.5 gives d = 20, a third into the
    // second segment: (10,10).
    float d = std::clamp(t, 0.0f, 1.0f) * Length();
    auto it = std::lower_bound(m_Lengths.begin(), m_Lengths.end(), d);
    size_t i = static_cast<size_t>(it - m_Lengths.begin());
    if (i == 0)
        return m_Points.front();
    if (i >= m_Points.size())
        return m_Points.back();
    float span = m_Lengths[i] - m_Lengths[i - 1];
    float f = span > 0 ? (d - m_Lengths[i - 1]) / span : 0;
    return Lerp(m_Points[i - 1], m_Points[i], f);
}

} // namespace Kestrola::Vexo::Toolkit

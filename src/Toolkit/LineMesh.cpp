/*
 * Turns points in the object's own space into a screen polyline. SetPoints prepares the drawn
 * points once, and Draw only scales and moves them each time.
 */
#include "Toolkit/LineMesh.h"

#include "Toolkit/Spline.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::Toolkit {

void LineMesh::SetPoints(std::vector<Vec2> points, bool smooth)
{
    m_Points = std::move(points);
    m_Drawn = smooth ? CatmullRom(m_Points) : m_Points;
}

void LineMesh::Draw(IRenderer& renderer, const DrawState& state) const
{
    if (m_Drawn.size() < 2 || m_Width <= 0)
        return;
    std::vector<Vec2> screen;
    screen.reserve(m_Drawn.size());
    const Rect& r = state.screenRect;
    // The points are in the line's own space, mirrored with it.
    Vec2 origin{state.flipX ? r.Right() : r.x, state.flipY ? r.Bottom() : r.y};
    // Mirroring starts at the far edge and negates the scale: with x 100, width 50 and scale 2, a
    // point at 10 lands at 150 − 20 = 130.
    Vec2 scale{state.flipX ? -state.scale.x : state.scale.x, state.flipY ? -state.scale.y : state.scale.y};
    for (Vec2 p : m_Drawn)
        screen.push_back(origin + p * scale);
    // Thickness follows the vertical scale alone.
    renderer.DrawPolyline(screen, m_Width * state.scale.y, m_Color.WithAlpha(state.alpha));
}

std::string LineMesh::Describe() const
{
    return fmt::format("{} points", m_Points.size());
}

} // namespace Kestrola::Vexo::Toolkit

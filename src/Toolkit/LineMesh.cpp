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
    Vec2 origin{state.screenRect.x, state.screenRect.y};
    for (Vec2 p : m_Drawn)
        screen.push_back(origin + p * state.scale);
    renderer.DrawPolyline(screen, m_Width * state.scale.y, m_Color.WithAlpha(state.alpha));
}

std::string LineMesh::Describe() const
{
    return fmt::format("{} points", m_Points.size());
}

} // namespace Kestrola::Vexo::Toolkit

/*
 * Fits a chart object and its two line meshes to one route. The points are measured first, the
 * object then takes their box, and the meshes are shifted back so that the points keep their
 * place.
 */
#include "UI/Land/UI_Land_SailLine.h"

#include "Logic/Boat/SailInfo.h"
#include "Toolkit/LineMesh.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Land {

UI_Land_SailLine::UI_Land_SailLine(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent) {
        m_LineImg = m_RootComponent->GetChildAs<Toolkit::LineMesh>("glow");
        m_LlineMesh = m_RootComponent->GetChildAs<Toolkit::LineMesh>("n0");
    }
}

void UI_Land_SailLine::RefreshLine(const Logic::Boat::SailInfo& sailInfo)
{
    std::vector<Toolkit::Vec2> points;
    // Both corners start at the origin, so the box takes in the route's start. Points (10, 20) and
    // (-30, 5) give low (-30, 0) and size (40, 20): the object moves by -30 and the meshes by +30.
    Toolkit::Vec2 low{0, 0}, high{0, 0};
    if (const auto* line = sailInfo.CurLineInfo())
        for (const auto& p : line->PathList()) {
            points.push_back({p.x, p.y});
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    // The object spans the route, so the chart knows when it is in view; the points stay
    // relative to the route's start land.
    m_ObjRoot->SetPosition(Toolkit::Vec2{sailInfo.LinePos().x, sailInfo.LinePos().y} + low);
    m_ObjRoot->SetSize(high - low);
    for (const auto& mesh : {m_LineImg, m_LlineMesh})
        if (mesh) {
            mesh->SetPosition(Toolkit::Vec2{} - low);
            mesh->SetPoints(points, true);
        }
    if (m_LlineMesh)
        m_LlineMesh->SetLineWidth(5);
}

} // namespace Kestrola::Vexo::UI::Land

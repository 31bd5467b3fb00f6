#pragma once
#include "Toolkit/Object.h"

#include <vector>

namespace Kestrola::Vexo::Toolkit {

// A line of some width through points of the object's own space, straight or as a
// smooth Catmull-Rom spline.
class LineMesh : public Object {
public:
    LineMesh() { SetTouchable(false); }
    const char* TypeName() const override { return "line"; }

    float LineWidth() const { return m_Width; }
    void SetLineWidth(float width) { m_Width = std::max(0.0f, width); }
    Color LineColor() const { return m_Color; }
    void SetLineColor(Color c) { m_Color = c; }
    void SetPoints(std::vector<Vec2> points, bool smooth);
    const std::vector<Vec2>& Points() const { return m_Points; }
    // The polyline drawn: the points, or the spline sampled through them.
    const std::vector<Vec2>& DrawnPoints() const { return m_Drawn; }

    void Draw(IRenderer& renderer, const DrawState& state) const override;
    std::string Describe() const override;

private:
    std::vector<Vec2> m_Points;
    std::vector<Vec2> m_Drawn;
    float m_Width = 2;
    Color m_Color = Color::White();
};

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include "Toolkit/Object.h"

#include <memory>

namespace Kestrola::Vexo::Toolkit {

enum class GraphShape { None, Rect };

// A plain box: an anchor to place things at, a filled rectangle, and the host of a
// game-drawn object (IDrawable) drawn inside its box.
class Graph : public Object {
public:
    const char* TypeName() const override { return "graph"; }

    GraphShape Shape() const { return m_Shape; }
    void SetShape(GraphShape shape) { m_Shape = shape; }
    Color FillColor() const { return m_Fill; }
    void SetFillColor(Color c) { m_Fill = c; }
    Color LineColor() const { return m_LineColor; }
    float LineSize() const { return m_LineSize; }
    void SetLine(float size, Color c)
    {
        m_LineSize = std::max(0.0f, size);
        m_LineColor = c;
    }
    // Draws a filled rectangle from now on.
    void DrawRect(Vec2 size, Color fill)
    {
        SetSize(size);
        m_Shape = GraphShape::Rect;
        m_Fill = fill;
    }

    const std::shared_ptr<IDrawable>& Drawable() const { return m_Drawable; }
    void SetDrawable(std::shared_ptr<IDrawable> drawable) { m_Drawable = std::move(drawable); }

    void Draw(IRenderer& renderer, const DrawState& state) const override;

private:
    GraphShape m_Shape = GraphShape::None;
    Color m_Fill{0, 0, 0, 0};
    Color m_LineColor{0, 0, 0, 1};
    float m_LineSize = 0;
    std::shared_ptr<IDrawable> m_Drawable;
};

} // namespace Kestrola::Vexo::Toolkit

/*
 * Draws the fill, then four border strips just inside the edges, then the hosted drawable on top,
 * which is drawn even when the shape is None.
 */
#include "Toolkit/Graph.h"

namespace Kestrola::Vexo::Toolkit {

void Graph::Draw(IRenderer& renderer, const DrawState& state) const
{
    const Rect& r = state.screenRect;
    if (m_Shape == GraphShape::Rect) {
        if (m_Fill.a > 0)
            renderer.FillRect(r, m_Fill.WithAlpha(state.alpha));
        if (m_LineSize > 0 && m_LineColor.a > 0) {
            // Thickness follows each axis: size 3 at scale {2, 1} gives side strips 6 wide and top
            // and bottom strips 3 high.
            float lx = m_LineSize * state.scale.x, ly = m_LineSize * state.scale.y;
            Color c = m_LineColor.WithAlpha(state.alpha);
            renderer.FillRect({r.x, r.y, r.width, ly}, c);
            renderer.FillRect({r.x, r.Bottom() - ly, r.width, ly}, c);
            renderer.FillRect({r.x, r.y, lx, r.height}, c);
            renderer.FillRect({r.Right() - lx, r.y, lx, r.height}, c);
        }
    }
    if (m_Drawable)
        m_Drawable->Draw(renderer, r, state.alpha);
}

} // namespace Kestrola::Vexo::Toolkit

#include "Toolkit/Image.h"

#include <algorithm>

namespace Kestrola::Vexo::Toolkit {

void Image::SetSource(ImageDefPtr source)
{
    m_Source = std::move(source);
    if (m_Source && Width() == 0 && Height() == 0)
        SetSize(m_Source->size);
}

void Image::Draw(IRenderer& renderer, const DrawState& state) const
{
    if (m_Source)
        DrawImageDef(renderer, *m_Source, state.screenRect, m_Tint, m_Filter, state);
}

std::string Image::Describe() const
{
    return m_Source ? m_Source->key : std::string();
}

void DrawImageDef(IRenderer& renderer, const ImageDef& image, const Rect& rect, Color tint, ColorFilter filter,
                  const DrawState& state)
{
    if (state.grayed)
        filter.saturation = -1;
    ImageStyle style{tint.WithAlpha(state.alpha), filter, state.flipX, state.flipY,
                     std::min(state.scale.x, state.scale.y)};
    renderer.DrawImage(image, rect, style);
}

} // namespace Kestrola::Vexo::Toolkit

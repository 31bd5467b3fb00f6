/*
 * Draws a shared image definition over an object's box. Image holds the source, tint, filter and
 * outline, and its Draw hands them to DrawImageDef, a free function that works without an Image.
 */
#include "Toolkit/Image.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::Toolkit {

void Image::SetSource(ImageDefPtr source)
{
    m_Source = std::move(source);
    // Only a box with both sides zero takes the image's size, so swapping the source later keeps
    // the current size.
    if (m_Source && Width() == 0 && Height() == 0)
        SetSize(m_Source->size);
}

void Image::Draw(IRenderer& renderer, const DrawState& state) const
{
    if (m_Source)
        DrawImageDef(renderer, *m_Source, state.screenRect, m_Tint, m_Filter, state, m_Outline);
}

std::string Image::Describe() const
{
    return m_Source ? m_Source->key : std::string();
}

void DrawImageDef(IRenderer& renderer, const ImageDef& image, const Rect& rect, Color tint, ColorFilter filter,
                  const DrawState& state, const ImageOutline& outline)
{
    // The filter is a copy, so graying overrides its saturation for this draw only.
    if (state.grayed)
        filter.saturation = -1;
    float ppu = std::min(state.scale.x, state.scale.y);
    if (outline.width > 0) {
        // The shape in white, tinted to the outline's colour, in eight directions.
        ImageStyle glow{outline.color.WithAlpha(state.alpha), {1, 0, -1}, state.flipX, state.flipY, ppu};
        float d = outline.width * ppu;
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees; i = 2 moves the copy straight down by d.
            float angle = static_cast<float>(i) * 0.785398163f;
            Rect moved{rect.x + std::cos(angle) * d, rect.y + std::sin(angle) * d, rect.width, rect.height};
            renderer.DrawImage(image, moved, glow);
        }
    }
    // Drawn last, so the image covers the middle of the shifted copies.
    ImageStyle style{tint.WithAlpha(state.alpha), filter, state.flipX, state.flipY, ppu};
    renderer.DrawImage(image, rect, style);
}

} // namespace Kestrola::Vexo::Toolkit

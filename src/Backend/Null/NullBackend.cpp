/*
 * Stands in for fonts and drawing without a screen: text widths follow from simple arithmetic, and
 * draw calls just raise counters that start again at each Clear.
 */
#include "Backend/Null/NullBackend.h"

#include "Toolkit/Utf8.h"

namespace Kestrola::Vexo::Backend {

float NullFontMetrics::LineHeight(float fontSize) const
{
    return fontSize * 1.25f;
}

float NullFontMetrics::Advance(char32_t codePoint, float fontSize) const
{
    // At size 16 a CJK character takes 16 and any other 8.
    return Toolkit::IsCjk(codePoint) ? fontSize : fontSize * 0.5f;
}

void NullRenderer::Clear(Toolkit::Color)
{
    // The clip depth is not reset with the counts.
    m_Counts = {};
}

void NullRenderer::FillRect(const Toolkit::Rect&, Toolkit::Color)
{
    ++m_Counts.rects;
}

void NullRenderer::DrawImage(const Toolkit::ImageDef&, const Toolkit::Rect&, const Toolkit::ImageStyle& style)
{
    ++m_Counts.images;
    if (style.flipX || style.flipY)
        ++m_Counts.mirrored;
}

void NullRenderer::DrawText(std::string_view, Toolkit::Vec2, float, Toolkit::Color)
{
    ++m_Counts.texts;
}

void NullRenderer::DrawPolyline(std::span<const Toolkit::Vec2>, float, Toolkit::Color)
{
    ++m_Counts.lines;
}

void NullRenderer::PushClip(const Toolkit::Rect&)
{
    ++m_Counts.clips;
    ++m_ClipDepth;
}

void NullRenderer::PopClip()
{
    // The depth is unsigned, so a pop without a push must stop at 0 or it would wrap around.
    if (m_ClipDepth > 0)
        --m_ClipDepth;
}

} // namespace Kestrola::Vexo::Backend

/*
 * Keeps a text and its cached line layout, and fits the box to the text when asked. Setters that
 * affect measuring go through Relayout, which marks the cache dirty and resizes at once if it can;
 * Layout rebuilds the cache on demand, and Draw places the resulting lines.
 */
#include "Toolkit/TextField.h"

#include "Toolkit/Stage.h"

namespace Kestrola::Vexo::Toolkit {

void TextField::SetText(std::string text)
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Relayout();
}

void TextField::SetFontSize(float size)
{
    // NaN would pass through clamp unchanged, so non-finite sizes become 24 first; 0 becomes 1 and
    // 1000 becomes 512.
    m_FontSize = std::clamp(std::isfinite(size) ? size : 24.0f, 1.0f, 512.0f);
    Relayout();
}

void TextField::SetAutoSize(AutoSize a)
{
    m_AutoSize = a;
    Relayout();
}

void TextField::SetSingleLine(bool s)
{
    m_SingleLine = s;
    Relayout();
}

void TextField::SetLineSpacing(float s)
{
    m_LineSpacing = std::isfinite(s) ? s : 0;
    Relayout();
}

void TextField::OnSizeChanged()
{
    // UpdateLayout's own SetSize must not mark the fresh layout dirty and start over.
    if (!m_Sizing)
        Relayout();
}

const TextLayout& TextField::Layout() const
{
    if (m_Dirty) {
        // Without a current stage the previous layout is returned and stays dirty, so a later call
        // tries again.
        if (Stage* stage = Stage::Current()) {
            // Both: no wrapping; Height and None: wrap at the box width unless single line.
            float wrap = (m_AutoSize == AutoSize::Both || m_SingleLine) ? 0 : Width();
            m_Layout = LayoutText(m_Text, m_FontSize, wrap, m_LineSpacing, stage->Fonts());
            m_Dirty = false;
        }
    }
    return m_Layout;
}

void TextField::Relayout()
{
    m_Dirty = true;
    UpdateLayout();
    // Still not idle here means there was no stage to measure with, so the sizing is left to a
    // later layout pass.
    if (!LayoutIdle())
        WakeLayout();
}

void TextField::UpdateLayout()
{
    if (m_AutoSize == AutoSize::None || !m_Dirty)
        return;
    const TextLayout& layout = Layout();
    if (m_Dirty)
        return; // no stage yet to measure with
    m_Sizing = true;
    if (m_AutoSize == AutoSize::Both)
        SetSize({layout.width, layout.height});
    else
        SetSize({Width(), layout.height});
    m_Sizing = false;
}

void TextField::Draw(IRenderer& renderer, const DrawState& state) const
{
    const TextLayout& layout = Layout();
    if (layout.lines.empty())
        return;
    const Rect& r = state.screenRect;
    float sx = state.scale.x, sy = state.scale.y;
    float y = r.y;
    if (m_VAlign != VAlign::Top) {
        // Negative when the text is taller than the box: Middle then overflows equally at both
        // ends, Bottom only at the top.
        float free = r.height - layout.height * sy;
        y += m_VAlign == VAlign::Middle ? free / 2 : free;
    }
    Color c = m_Color.WithAlpha(state.alpha);
    if (state.grayed) {
        float gray = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        c = {gray, gray, gray, c.a};
    }
    for (const auto& line : layout.lines) {
        float x = r.x;
        if (m_Align != HAlign::Left) {
            float free = r.width - line.width * sx;
            x += m_Align == HAlign::Center ? free / 2 : free;
        }
        if (!line.text.empty())
            renderer.DrawText(line.text, {x, y}, m_FontSize * sy, c);
        y += (layout.lineHeight + m_LineSpacing) * sy;
    }
}

std::string TextField::Describe() const
{
    return "\"" + m_Text + "\"";
}

} // namespace Kestrola::Vexo::Toolkit

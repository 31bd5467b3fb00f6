#pragma once
#include "Toolkit/Object.h"
#include "Toolkit/TextLayout.h"

namespace Kestrola::Vexo::Toolkit {

// None: the box stays as set. Both: the box fits the text (no wrapping but at '\n').
// Height: the text wraps at the box width and the height fits it.
enum class AutoSize { None, Both, Height };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Text in one font size and colour, laid out with the stage's font metrics.
class TextField : public Object {
public:
    const char* TypeName() const override { return "text"; }

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    Color TextColor() const { return m_Color; }
    void SetTextColor(Color c) { m_Color = c; }
    HAlign Align() const { return m_Align; }
    void SetAlign(HAlign a) { m_Align = a; }
    VAlign VerticalAlign() const { return m_VAlign; }
    void SetVerticalAlign(VAlign a) { m_VAlign = a; }
    AutoSize GetAutoSize() const { return m_AutoSize; }
    void SetAutoSize(AutoSize a);
    bool SingleLine() const { return m_SingleLine; }
    void SetSingleLine(bool s);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s);

    // The lines as laid out now (laid out again when something changed).
    const TextLayout& Layout() const;
    float TextWidth() const { return Layout().width; }
    float TextHeight() const { return Layout().height; }

    void UpdateLayout() override;
    // Idle unless it sizes itself to a text not measured yet (no stage to measure with).
    bool LayoutIdle() const override { return m_AutoSize == AutoSize::None || !m_Dirty; }
    void Draw(IRenderer& renderer, const DrawState& state) const override;
    std::string Describe() const override;

protected:
    void OnSizeChanged() override;

private:
    void Relayout();
    std::string m_Text;
    float m_FontSize = 24;
    Color m_Color = Color::Black();
    HAlign m_Align = HAlign::Left;
    VAlign m_VAlign = VAlign::Top;
    AutoSize m_AutoSize = AutoSize::None;
    bool m_SingleLine = false;
    float m_LineSpacing = 0;
    mutable TextLayout m_Layout;
    mutable bool m_Dirty = true;
    bool m_Sizing = false;
};

} // namespace Kestrola::Vexo::Toolkit

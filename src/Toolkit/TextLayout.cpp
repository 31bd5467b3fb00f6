/*
 * Breaks text into measured lines in one pass over its code points. Run adds up advances and
 * remembers the latest place where the line may break; on overflow it cuts there through EndLine
 * and carries the rest over to the next line. Positions are byte offsets into the original text.
 */
#include "Toolkit/TextLayout.h"

#include "Toolkit/Utf8.h"

namespace Kestrola::Vexo::Toolkit {

namespace {

// Chinese punctuation that must not begin a line: the break goes before the character ahead of it.
bool NoBreakBefore(char32_t c)
{
    switch (c) {
    case U'，': case U'。': case U'？': case U'！': case U'、': case U'；': case U'：':
    case U'）': case U'」': case U'』': case U'》': case U'…': case U'%': case U'％':
        return true;
    default:
        return false;
    }
}

class LineBreaker {
public:
    LineBreaker(std::string_view text, float fontSize, float maxWidth, const IFontMetrics& metrics)
        : m_Text(text), m_Size(fontSize), m_Max(maxWidth), m_Metrics(metrics)
    {
    }

    std::vector<TextLine> Run()
    {
        auto cps = DecodeUtf8(m_Text);
        for (size_t i = 0; i < cps.size(); ++i) {
            const auto& cp = cps[i];
            if (cp.value == '\n') {
                EndLine(cp.offset);
                m_LineStart = cp.offset + 1;
                continue;
            }
            if (cp.value == '\r')
                continue;
            float advance = m_Metrics.Advance(cp.value, m_Size);
            bool space = cp.value == ' ' || cp.value == '\t';
            // Spaces never force a break; those left at a line's end are trimmed. The m_Width > 0
            // test lets a character wider than the limit stand on its own line instead of
            // producing an empty one first.
            if (m_Max > 0 && !space && m_Width + advance > m_Max && m_Width > 0) {
                // Break at the last opportunity on this line, or right here.
                size_t at = m_BreakAt > m_LineStart ? m_BreakAt : cp.offset;
                // Taken before EndLine resets the widths. With a limit of 50 and advances of 10,
                // "ab cdef" overflows at "e": the break is after the space at width 30, so 50 - 30
                // = 20 is kept for "cd".
                float kept = m_BreakAt > m_LineStart ? m_Width - m_WidthAtBreak : 0;
                EndLine(at);
                m_LineStart = at;
                SkipSpaces();
                m_Width = kept;
                // The kept width included the skipped spaces, so it is measured again without
                // them.
                if (m_LineStart > at)
                    m_Width = MeasureFrom(m_LineStart, cp.offset);
            }
            bool nextHolds = i + 1 < cps.size() && NoBreakBefore(cps[i + 1].value);
            if (IsCjk(cp.value) && cp.offset > m_LineStart && !NoBreakBefore(cp.value)) {
                m_BreakAt = cp.offset;
                m_WidthAtBreak = m_Width;
            }
            m_Width += advance;
            // No break is offered ahead of a character that must not begin a line, so the earlier
            // one stands: "中文。" with room for two characters becomes "中" and "文。".
            if ((space || IsCjk(cp.value)) && !nextHolds) {
                m_BreakAt = cp.offset + cp.length;
                m_WidthAtBreak = m_Width;
            }
        }
        // Text ending in '\n' yields a last, empty line.
        EndLine(m_Text.size());
        return std::move(m_Lines);
    }

private:
    // Resets the widths and break mark but leaves m_LineStart to the caller. The width is measured
    // after trimming, so trailing spaces don't shift aligned text.
    void EndLine(size_t end)
    {
        std::string_view line = m_Text.substr(m_LineStart, end - m_LineStart);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        m_Lines.push_back({std::string(line), MeasureFrom(m_LineStart, m_LineStart + line.size())});
        m_Width = 0;
        m_BreakAt = 0;
        m_WidthAtBreak = 0;
    }

    // Used only after a wrap, so indentation following '\n' is kept.
    void SkipSpaces()
    {
        while (m_LineStart < m_Text.size() && (m_Text[m_LineStart] == ' ' || m_Text[m_LineStart] == '\t'))
            ++m_LineStart;
    }

    float MeasureFrom(size_t from, size_t to) const
    {
        float w = 0;
        for (const auto& cp : DecodeUtf8(m_Text.substr(from, to - from)))
            if (cp.value != '\r' && cp.value != '\n')
                w += m_Metrics.Advance(cp.value, m_Size);
        return w;
    }

    std::string_view m_Text;
    float m_Size;
    float m_Max;
    const IFontMetrics& m_Metrics;
    std::vector<TextLine> m_Lines;
    size_t m_LineStart = 0;
    size_t m_BreakAt = 0;
    float m_Width = 0;
    float m_WidthAtBreak = 0;
};

} // namespace

TextLayout LayoutText(std::string_view text, float fontSize, float maxWidth, float lineSpacing,
                      const IFontMetrics& metrics)
{
    TextLayout layout;
    layout.lineHeight = metrics.LineHeight(fontSize);
    if (text.empty())
        return layout;
    layout.lines = LineBreaker(text, fontSize, maxWidth, metrics).Run();
    for (const auto& line : layout.lines)
        layout.width = std::max(layout.width, line.width);
    auto n = static_cast<float>(layout.lines.size());
    // Spacing goes between lines only: three lines of 20 with spacing 5 make 70. Empty text
    // returned earlier with no lines and zero height.
    layout.height = n * layout.lineHeight + (n - 1) * lineSpacing;
    return layout;
}

} // namespace Kestrola::Vexo::Toolkit

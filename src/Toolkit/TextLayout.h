#pragma once
#include "Toolkit/Backend.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;      // widest line
    float height = 0;     // all lines with their spacing
    float lineHeight = 0; // one line
};

// Breaks text into lines at '\n' and, when maxWidth > 0, where a line would grow wider:
// after spaces, around CJK characters, or inside a word too long for a line.
TextLayout LayoutText(std::string_view text, float fontSize, float maxWidth, float lineSpacing,
                      const IFontMetrics& metrics);

} // namespace Kestrola::Vexo::Toolkit

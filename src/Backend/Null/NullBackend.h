#pragma once
#include "Toolkit/Backend.h"

#include <cstddef>

namespace Kestrola::Vexo::Backend {

// Fixed metrics for headless runs: a line is 1.25 × the font size; a wide (CJK)
// character advances by the font size, any other by half of it.
class NullFontMetrics final : public Toolkit::IFontMetrics {
public:
    float LineHeight(float fontSize) const override;
    float Advance(char32_t codePoint, float fontSize) const override;
};

// Draws nothing; counts what it was asked to draw so tests and benchmarks can see it.
class NullRenderer final : public Toolkit::IRenderer {
public:
    struct Counts {
        size_t rects = 0;
        size_t images = 0;
        size_t mirrored = 0; // of the images
        size_t texts = 0;
        size_t lines = 0;
        size_t clips = 0;
    };

    void Clear(Toolkit::Color color) override;
    void FillRect(const Toolkit::Rect& rect, Toolkit::Color color) override;
    void DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, const Toolkit::ImageStyle& style) override;
    void DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color) override;
    void DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color) override;
    void PushClip(const Toolkit::Rect& rect) override;
    void PopClip() override;

    const Counts& Drawn() const { return m_Counts; }

private:
    Counts m_Counts;
    size_t m_ClipDepth = 0;
};

} // namespace Kestrola::Vexo::Backend

#pragma once
#include "Toolkit/ImageDef.h"
#include "Toolkit/Object.h"

namespace Kestrola::Vexo::Toolkit {

// A glow round an image's shape, such as a selection: its colour and its width in units.
struct ImageOutline {
    Color color;
    float width = 0;
    friend bool operator==(const ImageOutline&, const ImageOutline&) = default;
};

// A package image stretched over the object's box, with a tint and a colour filter.
class Image : public Object {
public:
    const char* TypeName() const override { return "image"; }

    const ImageDefPtr& Source() const { return m_Source; }
    // Takes the image's own size when the object has none yet.
    void SetSource(ImageDefPtr source);
    Color Tint() const { return m_Tint; }
    void SetTint(Color c) { m_Tint = c; }
    const ColorFilter& Filter() const { return m_Filter; }
    void SetFilter(const ColorFilter& f) { m_Filter = f; }
    void ResetFilter() { m_Filter = {}; }
    const ImageOutline& Outline() const { return m_Outline; }
    // A width of 0 draws none.
    void SetOutline(const ImageOutline& outline) { m_Outline = outline; }

    void Draw(IRenderer& renderer, const DrawState& state) const override;
    std::string Describe() const override;

private:
    ImageDefPtr m_Source;
    Color m_Tint = Color::White();
    ColorFilter m_Filter;
    ImageOutline m_Outline;
};

// Draws an image with the object's tint, filter, alpha, gray state and mirroring, over
// its outline when it has one: the shape in the outline's colour, moved round it.
void DrawImageDef(IRenderer& renderer, const ImageDef& image, const Rect& rect, Color tint, ColorFilter filter,
                  const DrawState& state, const ImageOutline& outline = {});

} // namespace Kestrola::Vexo::Toolkit

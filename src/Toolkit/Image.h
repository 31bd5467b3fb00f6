#pragma once
#include "Toolkit/ImageDef.h"
#include "Toolkit/Object.h"

namespace Kestrola::Vexo::Toolkit {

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

    void Draw(IRenderer& renderer, const DrawState& state) const override;
    std::string Describe() const override;

private:
    ImageDefPtr m_Source;
    Color m_Tint = Color::White();
    ColorFilter m_Filter;
};

// Draws an image with the object's tint, filter, alpha, gray state and mirroring.
void DrawImageDef(IRenderer& renderer, const ImageDef& image, const Rect& rect, Color tint, ColorFilter filter,
                  const DrawState& state);

} // namespace Kestrola::Vexo::Toolkit

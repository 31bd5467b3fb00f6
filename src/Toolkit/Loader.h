#pragma once
#include "Toolkit/Component.h"
#include "Toolkit/Image.h"
#include "Toolkit/ImageDef.h"

namespace Kestrola::Vexo::Toolkit {

// None: the content at its own size. Scale: fits the box, keeping its proportions.
// ScaleFree: stretched over the box.
enum class LoaderFill { None, Scale, ScaleFree };

// Shows a package item given by url ("ui://package/item"): an image drawn in the box
// (with tint and colour filter) or a component made from the package as its content.
class Loader : public Component {
public:
    const char* TypeName() const override { return "loader"; }

    const std::string& Url() const { return m_Url; }
    // An empty url clears the content; an unknown one is logged and clears it too.
    void SetUrl(std::string url);
    const ImageDefPtr& ImageContent() const { return m_Image; }
    const ComponentPtr& Content() const { return m_Content; }

    LoaderFill Fill() const { return m_Fill; }
    void SetFill(LoaderFill fill) { m_Fill = fill; }
    // The loader takes its content's size.
    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize);
    Color Tint() const { return m_Tint; }
    void SetTint(Color c) { m_Tint = c; }
    const ColorFilter& Filter() const { return m_Filter; }
    void SetFilter(const ColorFilter& f) { m_Filter = f; }
    void ResetFilter() { m_Filter = {}; }
    const ImageOutline& Outline() const { return m_Outline; }
    // Round an image shown; a width of 0 draws none.
    void SetOutline(const ImageOutline& outline) { m_Outline = outline; }

    void Draw(IRenderer& renderer, const DrawState& state) const override;
    std::string Describe() const override { return m_Url; }
    void Dispose() override;

protected:
    void OnSizeChanged() override;

private:
    void ClearContent();
    void FitContent();
    std::string m_Url;
    ImageDefPtr m_Image;
    ComponentPtr m_Content;
    LoaderFill m_Fill = LoaderFill::Scale;
    bool m_AutoSize = false;
    Color m_Tint = Color::White();
    ColorFilter m_Filter;
    ImageOutline m_Outline;
};

} // namespace Kestrola::Vexo::Toolkit

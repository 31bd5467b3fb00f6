/*
 * Resolves a url to either a package image, which Draw paints into the box, or a component, which
 * becomes a child that FitContent scales and centres. SetUrl clears the old content first and
 * leaves at most one of m_Image and m_Content set. A url that yields neither is logged and leaves
 * the loader empty.
 */
#include "Toolkit/Loader.h"

#include "Engine/Log.h"
#include "Toolkit/Image.h"
#include "Toolkit/Packages.h"

namespace Kestrola::Vexo::Toolkit {

void Loader::SetUrl(std::string url)
{
    if (url == m_Url)
        return;
    ClearContent();
    m_Url = std::move(url);
    if (m_Url.empty())
        return;
    if ((m_Image = Packages::GetImageByUrl(m_Url))) {
        FitContent();
        return;
    }
    auto object = Packages::CreateObjectFromUrl(m_Url);
    m_Content = std::dynamic_pointer_cast<Component>(object);
    if (!m_Content) {
        Engine::Log::Warning("Loader {}: nothing to show at {}", Name(), m_Url);
        return;
    }
    AddChild(m_Content);
    FitContent();
}

void Loader::SetAutoSize(bool autoSize)
{
    m_AutoSize = autoSize;
    FitContent();
}

void Loader::ClearContent()
{
    m_Image.reset();
    if (m_Content) {
        m_Content->Dispose();
        m_Content.reset();
    }
}

void Loader::FitContent()
{
    Vec2 natural = m_Image ? m_Image->size : m_Content ? m_Content->Size() : Vec2{};
    // SetSize comes back here through OnSizeChanged; the nested call finds the size unchanged, so
    // the recursion ends there. A size set from outside is replaced by the natural one in the same
    // way.
    if (m_AutoSize)
        SetSize(natural);
    if (!m_Content)
        return;
    Vec2 box = Size();
    Vec2 scale{1, 1};
    if (m_Fill == LoaderFill::ScaleFree && natural.x > 0 && natural.y > 0)
        scale = {box.x / natural.x, box.y / natural.y};
    else if (m_Fill == LoaderFill::Scale && natural.x > 0 && natural.y > 0) {
        // A 50x50 content in a 200x100 box gives min(4, 2) = 2, so it is shown 100x100 and placed
        // at (50, 0).
        float s = std::min(box.x / natural.x, box.y / natural.y);
        scale = {s, s};
    }
    m_Content->SetScale(scale);
    m_Content->SetPosition((box - natural * scale) * 0.5f);
}

void Loader::OnSizeChanged()
{
    Component::OnSizeChanged();
    FitContent();
}

void Loader::Draw(IRenderer& renderer, const DrawState& state) const
{
    if (!m_Image || !(state.scale.x > 0 && state.scale.y > 0))
        return;
    Vec2 natural = m_Image->size;
    Rect r = state.screenRect;
    if (m_Fill != LoaderFill::ScaleFree && natural.x > 0 && natural.y > 0) {
        // Fitting is done in local units and scaled back: a 200x100 pixel box at scale 2 is
        // 100x50, so a 100x100 image gets s = 0.5 and is drawn 100x100 pixels, 50 in from the
        // left.
        Vec2 box{r.width / state.scale.x, r.height / state.scale.y};
        float s = m_Fill == LoaderFill::Scale ? std::min(box.x / natural.x, box.y / natural.y) : 1.0f;
        Vec2 drawn = natural * s * state.scale;
        r = {r.x + (r.width - drawn.x) / 2, r.y + (r.height - drawn.y) / 2, drawn.x, drawn.y};
    }
    DrawImageDef(renderer, *m_Image, r, m_Tint, m_Filter, state, m_Outline);
}

void Loader::Dispose()
{
    m_Image.reset();
    m_Content.reset();
    Component::Dispose();
}

} // namespace Kestrola::Vexo::Toolkit

#pragma once
#include "Toolkit/Backend.h"
#include "Toolkit/ImageDef.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

// A fog bank as the chart draws it: a solid cloud in the manner of an engraved chart, hiding
// the lands beneath, made of billowing puffs round each land it hides and round its own
// point. One SVG picture for the whole bank, drawn at the size in use.
class FogBank final : public Toolkit::IDrawable {
public:
    struct Puff {
        Toolkit::Vec2 centre; // in the page
        float radius = 0;
    };

    // key names the picture; colours of the mist and of its folds.
    FogBank(std::string key, std::vector<Puff> puffs, Toolkit::Color mist, Toolkit::Color fold, uint32_t seed);

    // The bank's box in the page.
    const Toolkit::Rect& Bounds() const { return m_Bounds; }
    const Toolkit::ImageDefPtr& Picture() const { return m_Picture; }

    void Draw(Toolkit::IRenderer& renderer, const Toolkit::Rect& screenRect, float alpha) override;

private:
    Toolkit::Rect m_Bounds;
    Toolkit::ImageDefPtr m_Picture;
};

} // namespace Kestrola::Vexo::UI::Land

#pragma once
#include "Toolkit/Backend.h"
#include "Toolkit/ImageDef.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

// A fog bank as the chart draws it: a solid cloud in the manner of an engraved chart, hiding
// the lands beneath, made of billowing puffs round each land it hides and round its own
// point. Its SVG is cut into square tiles, each rasterised at the size in use, so only what
// shows on screen is ever made into pixels.
class FogBank final : public Toolkit::IDrawable {
public:
    struct Puff {
        Toolkit::Vec2 centre; // in the page
        float radius = 0;
    };

    // key names the picture; colours of the mist and of its folds.
    FogBank(std::string key, std::vector<Puff> puffs, Toolkit::Color mist, Toolkit::Color fold, uint32_t seed);

    struct Tile {
        Toolkit::Rect box; // in the page, inside the bank's box
        Toolkit::ImageDefPtr image;
    };

    // The bank's box in the page.
    const Toolkit::Rect& Bounds() const { return m_Bounds; }
    // Row by row, top to bottom, each left to right.
    const std::vector<Tile>& Tiles() const { return m_Tiles; }
    // The tiles' side in the page.
    static constexpr float TileSide = 512;

    void Draw(Toolkit::IRenderer& renderer, const Toolkit::Rect& screenRect, float alpha) override;

private:
    Toolkit::Rect m_Bounds;
    std::vector<Tile> m_Tiles;
    int m_Columns = 0;
};

} // namespace Kestrola::Vexo::UI::Land

#pragma once
#include "Toolkit/Geometry.h"
#include "Toolkit/ImageDef.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

// The water of the chart under the lands, as the old sea charts drew it: a deep sea with
// wave marks, rhumb lines fanning from compass roses, the sea lanes of the route table as
// dashed tracks, and a graduated border round the page. It is cut into square tiles, each
// an SVG of its own square, so only what is on screen is drawn and every zoom stays crisp.
class SeaChart {
public:
    struct Tile {
        Toolkit::Rect box; // in the page
        Toolkit::ImageDefPtr image;
    };

    // lanes: every route's points in page coordinates; marks: the lands' mark points (the
    // roses go where the sea is widest).
    SeaChart(Toolkit::Vec2 pageSize, std::vector<std::vector<Toolkit::Vec2>> lanes, const std::vector<Toolkit::Vec2>& marks);

    const std::vector<Tile>& Tiles() const { return m_Tiles; }
    const std::vector<Toolkit::Vec2>& Roses() const { return m_Roses; }
    // The SVG of the tile whose top left corner is at origin.
    std::string TileSvg(Toolkit::Vec2 origin) const;

    static constexpr float TileSize = 512;

private:
    Toolkit::Vec2 m_PageSize;
    std::vector<std::vector<Toolkit::Vec2>> m_Lanes;
    std::vector<Toolkit::Vec2> m_Roses;
    // Each lane's SVG element with the box it reaches into, and each rose's.
    struct LaneSvg {
        Toolkit::Rect box;
        std::string path;
    };
    std::vector<LaneSvg> m_LaneSvgs;
    std::vector<std::string> m_RoseSvgs;
    std::vector<Tile> m_Tiles;
};

} // namespace Kestrola::Vexo::UI::Land

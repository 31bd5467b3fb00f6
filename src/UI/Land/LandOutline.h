#pragma once
#include "Common/Enums.h"
#include "Toolkit/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

// A land's coast on the chart, in map units relative to its mark point (its harbour, on the
// southern shore): the main island first, then any islets.
struct LandOutline {
    std::vector<std::vector<Toolkit::Vec2>> coasts;
    Toolkit::Rect bounds; // of the coasts
};

// The outline a land is drawn with when no one has drawn it: made from its id and kind
// alone, so the same land always gets the same coast. Homes are largest, free lands smallest.
LandOutline MakeOutline(int32_t landId, Common::LandType type);

// The picture of an outline as an SVG document: shallows and a ring line in the water, a
// parchment land with a shadow, hills and woods, the coast line. Its view box is relative
// to the mark point, so the picture says where the harbour lies within it.
std::string OutlineSvg(const LandOutline& outline, int32_t landId, Common::LandType type);

// Where the mark point lies in a land's picture: the view box of the SVG (origin and size
// relative to the mark point); empty when the text has none.
Toolkit::Rect SvgViewBox(std::string_view svg);

} // namespace Kestrola::Vexo::UI::Land

#pragma once
#include "Toolkit/Backend.h"

#include <optional>

namespace Kestrola::Vexo::Toolkit {

class Object;

// Draws the visible tree under root in child order, with clipping for components that
// hide or scroll their overflow. scale maps stage units to screen pixels. screen, when
// given, is all of the output that shows: a clip that would keep all of what shows within
// it is not made, so a full-screen pane's drawing is not shut in a clip.
void DrawTree(const Object& root, IRenderer& renderer, float scale, std::optional<Rect> screen = {});

} // namespace Kestrola::Vexo::Toolkit

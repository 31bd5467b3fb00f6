#pragma once
#include "Toolkit/Backend.h"

namespace Kestrola::Vexo::Toolkit {

class Object;

// Draws the visible tree under root in child order, with clipping for components that
// hide or scroll their overflow. scale maps stage units to screen pixels.
void DrawTree(const Object& root, IRenderer& renderer, float scale);

} // namespace Kestrola::Vexo::Toolkit

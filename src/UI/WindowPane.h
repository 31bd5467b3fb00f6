#pragma once
#include "Toolkit/Component.h"
#include "Toolkit/Window.h"

#include <string>

namespace Kestrola::Vexo::UI {

// A game window's content pane, the package component of that name, set on the window
// and centred on the screen; none (logged) when the package has no such component.
Toolkit::ComponentPtr SetCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component);

// On a screen squarer than the design (4:3, 5:4) the stage is taller than the design and a
// window at its design size reads small: the scale that grows it with the spare height, as
// large as it would be on a wide screen of that height, within the stage's height and
// `widthShare` of its width; 1 on a wide screen.
float SpareHeightScale(const Toolkit::Window& window, float widthShare);

// SetCentredPane for a window that stays in the middle of the screen: grown with the spare
// height of a squarer screen (within 96 % of the width), then centred.
Toolkit::ComponentPtr SetGrownCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component);

} // namespace Kestrola::Vexo::UI

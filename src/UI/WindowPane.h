#pragma once
#include "Toolkit/Component.h"
#include "Toolkit/Window.h"

#include <string>

namespace Kestrola::Vexo::UI {

// A game window's content pane, the package component of that name, set on the window
// and centred on the screen; none (logged) when the package has no such component.
Toolkit::ComponentPtr SetCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component);

} // namespace Kestrola::Vexo::UI

#include "UI/WindowPane.h"

#include "Engine/Log.h"
#include "Toolkit/Packages.h"

namespace Kestrola::Vexo::UI {

Toolkit::ComponentPtr SetCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component)
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(package, component));
    if (!pane) {
        Engine::Log::Error("Window content pane missing: {}/{}", package, component);
        return nullptr;
    }
    window.SetContentPane(pane);
    window.Center();
    return pane;
}

} // namespace Kestrola::Vexo::UI

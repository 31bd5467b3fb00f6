/*
 * Turns a press of Escape into a click on the top window's close button, the hiding of a popup, or
 * the no-window action. The input handler and CloseTopWindow both find their window through
 * TopWindow, so they agree on which one is meant. A window that cannot be closed still uses up the
 * key: the no-window action runs only when no window takes touches.
 */
#include "UI/EscapeKey.h"

#include "Toolkit/Stage.h"
#include "Toolkit/Window.h"

#include <variant>

namespace Kestrola::Vexo::UI {

namespace {

// A modal window takes every touch; another one only where its pane catches them.
bool TakesTouches(const Toolkit::Window& window)
{
    if (!window.IsTouchableInTree())
        return false;
    const auto& pane = window.ContentPane();
    return window.Modal() || (pane ? pane->Opaque() && pane->Touchable() : window.Opaque());
}

// The top window that takes touches; none when there is none.
std::shared_ptr<Toolkit::Window> TopWindow(Toolkit::Stage& stage)
{
    const auto children = stage.Root().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto window = std::dynamic_pointer_cast<Toolkit::Window>(*it);
        if (window && window->IsShowing() && window->IsVisibleInTree() && TakesTouches(*window))
            return window;
    }
    return nullptr;
}

} // namespace

void EscapeKey::Install(Toolkit::Stage& stage)
{
    // A handler id belongs to the stage that gave it out. Left in place, the first handler would
    // answer the same press as the new one, and one Escape could close two windows.
    if (s_Stage == &stage)
        stage.RemoveInputHandler(s_HandlerId);
    s_Stage = &stage;
    s_HandlerId = stage.AddInputHandler([&stage](const Engine::InputEvent& event) {
        const auto* key = std::get_if<Engine::KeyEvent>(&event);
        if (!key || !key->down || key->key != Engine::Key::Escape)
            return;
        if (TopWindow(stage))
            CloseTopWindow(stage);
        else if (s_NoWindow)
            s_NoWindow();
    });
}

bool EscapeKey::CloseTopWindow(Toolkit::Stage& stage)
{
    auto window = TopWindow(stage);
    if (!window)
        return false;
    if (auto close = window->CloseButton()) {
        // A close button that a touch could not use blocks Escape too, even on a popup.
        if (!close->IsVisibleInTree() || !close->IsTouchableInTree() || close->Grayed())
            return false;
        Toolkit::Event click{Toolkit::EventType::Click, nullptr, close.get(), 0, close->LocalToGlobal({}), false};
        close->Emit(click);
        return true;
    }
    if (stage.IsPopup(*window)) {
        window->Hide();
        return true;
    }
    return false;
}

} // namespace Kestrola::Vexo::UI

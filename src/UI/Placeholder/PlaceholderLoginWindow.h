#pragma once
#include "Toolkit/Window.h"

namespace Kestrola::Vexo::UI::Placeholder {

// Stands in for the store login window: "login" of the home package, full-screen; its
// "LoginBtn" hides it, as a completed login does.
class PlaceholderLoginWindow final : public Toolkit::Window {
protected:
    void OnInit() override;
};

} // namespace Kestrola::Vexo::UI::Placeholder

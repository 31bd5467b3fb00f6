#pragma once
#include "UI/ViewInfo.h"

namespace Kestrola::Vexo::UI {

// The two full-screen views.
struct UIFlag {
    // The home screen: "view_mode" of the home package.
    static const ViewInfo VIEW_HOME;
    // The in-game main screen: "view_home" of the game package.
    static const ViewInfo VIEW_GAMING;
};

} // namespace Kestrola::Vexo::UI

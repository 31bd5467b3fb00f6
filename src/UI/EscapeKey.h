#pragma once
#include <functional>

namespace Kestrola::Vexo::Toolkit {
class Stage;
}

namespace Kestrola::Vexo::UI {

// Escape, as on a desktop: the top window that takes touches is closed the way its close
// button closes it (the button's own handlers run); a popup without one closes as a touch
// outside it would. A window with neither (the login) stays. Windows that let touches
// through (the floating tip: not modal, its pane not opaque) are passed over.
class EscapeKey {
public:
    // Once per stage; installing again on the same stage replaces the first handler.
    static void Install(Toolkit::Stage& stage);
    // What Escape does now; false when nothing was closed.
    static bool CloseTopWindow(Toolkit::Stage& stage);
    // What Escape does when no window takes touches (none: nothing).
    static void SetNoWindowAction(std::function<void()> action) { s_NoWindow = std::move(action); }

private:
    static inline std::function<void()> s_NoWindow;
    static inline Toolkit::Stage* s_Stage = nullptr;
    static inline int s_HandlerId = 0;
};

} // namespace Kestrola::Vexo::UI

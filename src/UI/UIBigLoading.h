#pragma once
#include "Toolkit/Component.h"

namespace Kestrola::Vexo::Toolkit {
class Stage;
}

namespace Kestrola::Vexo::UI {

// The full-screen loading cover over everything while packages and tables load. It is a
// scene object, not part of a UI package (the packages are what it waits for), drawn by
// our own code. One lives with the game's scene; without it, Show and Hide do nothing.
class UIBigLoading {
public:
    UIBigLoading();
    ~UIBigLoading();
    UIBigLoading(const UIBigLoading&) = delete;
    UIBigLoading& operator=(const UIBigLoading&) = delete;

    static UIBigLoading* Instance() { return m_Instance; }
    // Puts the cover on top of the stage and starts its animation.
    static void Show();
    // Takes the cover off the stage.
    static void Hide();
    static bool IsShowing();
    // Once a frame before drawing: views and windows shown while loading went on top of
    // the stage, and the cover goes back above them.
    void LateUpdate();

    const Toolkit::ComponentPtr& Cover() const { return m_Cover; }

private:
    Toolkit::ComponentPtr m_Cover;
    static inline UIBigLoading* m_Instance = nullptr;
};

} // namespace Kestrola::Vexo::UI

#pragma once
#include "Toolkit/Transition.h"
#include "Toolkit/Window.h"
#include "UI/WindowData.h"

namespace Kestrola::Vexo::UI {

// Base of the game's windows. Each open window pauses the calendar (when made so), counts
// itself among the open windows (the main screen retracts its fleet list from the first to
// the last) and, when not operable, is modal and locks the map. A concrete window's OnInit
// sets its content pane and centres the window, then calls WindowEx::OnInit, then binds
// its own children.
class WindowEx : public Toolkit::Window {
public:
    explicit WindowEx(WindowData data) : m_WindwoData(std::move(data)) {}

    const WindowData& WindwoData() const { return m_WindwoData; }

protected:
    // The content pane's "closeBtn" closes the window; its "show" plays on every show.
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void DoShowAnimation() override;

    WindowData m_WindwoData;
    Toolkit::TransitionPtr m_ShowTransition;
};

} // namespace Kestrola::Vexo::UI

#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Component.h"

#include <array>
#include <memory>

namespace Kestrola::Vexo::UI::Speed {

// The main screen's speed control: "pauseBtn" pauses the calendar and lets it go on (its
// title says which), "speed1", "speed2" and "speed4" choose the speed; the chosen ones stay
// lit, following the keys too.
class UI_MainUI_SpeedCtrl {
public:
    UI_MainUI_SpeedCtrl() = default;
    ~UI_MainUI_SpeedCtrl();
    UI_MainUI_SpeedCtrl(const UI_MainUI_SpeedCtrl&) = delete;
    UI_MainUI_SpeedCtrl& operator=(const UI_MainUI_SpeedCtrl&) = delete;

    // Binds the control's buttons; a view without the control gets none.
    void Bind(const std::shared_ptr<Toolkit::Component>& control);
    void Refresh();

private:
    std::shared_ptr<Toolkit::Button> m_PauseBtn;
    std::array<std::shared_ptr<Toolkit::Button>, 3> m_SpeedBtns;
    int m_Listener = 0;
};

} // namespace Kestrola::Vexo::UI::Speed

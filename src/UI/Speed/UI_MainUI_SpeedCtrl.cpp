/*
 * Links the pause and speed buttons to GameSpeed and lights them by its state. Requests go out
 * through the click handlers, and Refresh reads the result back, called by the handlers themselves
 * and by the GameSpeed listener.
 */
#include "UI/Speed/UI_MainUI_SpeedCtrl.h"

#include "UI/Speed/GameSpeed.h"

#include <string>

namespace Kestrola::Vexo::UI::Speed {

UI_MainUI_SpeedCtrl::~UI_MainUI_SpeedCtrl()
{
    // The listener captures this object, so it must not outlive it; 0 means none was added.
    if (m_Listener)
        GameSpeed::RemoveListener(m_Listener);
}

void UI_MainUI_SpeedCtrl::Bind(const std::shared_ptr<Toolkit::Component>& control)
{
    if (!control)
        return;
    // The buttons show the state; a click only asks for a change.
    if ((m_PauseBtn = control->GetChildAs<Toolkit::Button>("pauseBtn"))) {
        m_PauseBtn->SetMode(Toolkit::ButtonMode::Common);
        m_PauseBtn->OnClick([this](Toolkit::Event&) {
            GameSpeed::TogglePause();
            // A refused request, such as one outside a game, brings no call from GameSpeed, so the
            // click refreshes the buttons itself.
            Refresh();
        });
    }
    // m_SpeedBtns runs parallel to GameSpeed::Speeds and must keep its length: index 2 holds speed
    // 4 and looks for "speed4". A button not found leaves its slot empty, which Refresh skips.
    for (size_t i = 0; i < m_SpeedBtns.size(); ++i) {
        const int speed = GameSpeed::Speeds[i];
        auto& button = m_SpeedBtns[i];
        if (!(button = control->GetChildAs<Toolkit::Button>("speed" + std::to_string(speed))))
            continue;
        button->SetMode(Toolkit::ButtonMode::Common);
        button->OnClick([this, speed](Toolkit::Event&) {
            GameSpeed::SetSpeed(speed);
            Refresh();
        });
    }
    if (!m_Listener)
        m_Listener = GameSpeed::AddListener([this] { Refresh(); });
    Refresh();
}

void UI_MainUI_SpeedCtrl::Refresh()
{
    if (m_PauseBtn) {
        m_PauseBtn->SetSelected(GameSpeed::Paused());
        m_PauseBtn->SetTitle(GameSpeed::Paused() ? "继续" : "暂停");
    }
    for (size_t i = 0; i < m_SpeedBtns.size(); ++i)
        if (m_SpeedBtns[i])
            m_SpeedBtns[i]->SetSelected(GameSpeed::Speed() == GameSpeed::Speeds[i]);
}

} // namespace Kestrola::Vexo::UI::Speed

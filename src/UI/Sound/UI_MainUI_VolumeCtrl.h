#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Component.h"
#include "Toolkit/TextField.h"

#include <memory>

namespace Kestrola::Vexo::UI::Sound {

// The main screen's volume control, under the speed control: "muteBtn" mutes and unmutes
// (lit, its speaker struck out, while muted), "minusBtn" and "plusBtn" step the volume as -
// and + do, "value" shows it. It acts on the sounds playing now (GameSound::Current) and
// follows the keys. Where nothing plays (a saved game being played again, a run without
// sound) its clicks change nothing, yet it takes them the same way, so a logged click lands
// on it whether sound was there or not.
class UI_MainUI_VolumeCtrl {
public:
    UI_MainUI_VolumeCtrl() = default;
    ~UI_MainUI_VolumeCtrl();
    UI_MainUI_VolumeCtrl(const UI_MainUI_VolumeCtrl&) = delete;
    UI_MainUI_VolumeCtrl& operator=(const UI_MainUI_VolumeCtrl&) = delete;

    // Binds the control's parts; a view without the control gets none.
    void Bind(const std::shared_ptr<Toolkit::Component>& control);
    void Refresh();

private:
    std::shared_ptr<Toolkit::Button> m_MuteBtn;
    std::shared_ptr<Toolkit::TextField> m_Value;
    int m_Listener = 0;
};

} // namespace Kestrola::Vexo::UI::Sound

#pragma once
#include "UI/WindowEx.h"

namespace Kestrola::Vexo::UI::Save {

// Escape in a game with no window open asks before the game is left: "QuitBtn" quits the
// program (the game is kept and offered at the next start), "backBtn" and "closeBtn" go back
// to it. The calendar waits while it is open.
class UI_Quit_ConfirmWindow final : public WindowEx {
public:
    UI_Quit_ConfirmWindow();

    // Shows the window while a game is in progress; nothing otherwise.
    static void ShowInGame();
    void OnQuitEvent();
    void OnBackEvent();

protected:
    void OnInit() override;
};

} // namespace Kestrola::Vexo::UI::Save

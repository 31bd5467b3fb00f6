#pragma once
#include "Toolkit/TextField.h"
#include "UI/WindowEx.h"

namespace Kestrola::Vexo::UI::UIWindow {

// A story text (the window's data): the opening of a game and the year's tips. Its
// "okBtn" closes it.
class UI_Dialogue_Window final : public WindowEx {
public:
    UI_Dialogue_Window();

protected:
    void OnInit() override;
    void OnShown() override;

private:
    std::shared_ptr<Toolkit::TextField> m_TextDialogue;
};

} // namespace Kestrola::Vexo::UI::UIWindow

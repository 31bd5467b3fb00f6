/*
 * Builds the pane and looks up its controls in OnInit, then refills the text field from the
 * window's data in OnShown.
 */
#include "UI/UIWindow/UI_Dialogue_Window.h"

#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

#include <string>

namespace Kestrola::Vexo::UI::UIWindow {

UI_Dialogue_Window::UI_Dialogue_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Dialogue_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "DialogueWindow");
    WindowEx::OnInit();
    if (!pane)
        return;
    m_TextDialogue = pane->GetChildAs<Toolkit::TextField>("dialogue");
    if (auto ok = pane->GetChild("okBtn"))
        SetCloseButton(ok);
}

void UI_Dialogue_Window::OnShown()
{
    WindowEx::OnShown();
    // A null result clears the field, so the text of an earlier show does not linger.
    const auto* text = DataAs<std::string>();
    if (m_TextDialogue)
        m_TextDialogue->SetText(text ? *text : std::string());
}

} // namespace Kestrola::Vexo::UI::UIWindow

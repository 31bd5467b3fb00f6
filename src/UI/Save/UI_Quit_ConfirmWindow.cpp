/*
 * Asks before a running game is left. ShowInGame keeps one window and shows it again; quitting
 * only raises SaveOffer's flag, which the program around the screens takes up later, and both
 * answers hide the window.
 */
#include "UI/Save/UI_Quit_ConfirmWindow.h"

#include "UI/Save/SaveOffer.h"
#include "UI/Speed/GameSpeed.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Save {

namespace {
// Made on first use; made again once the game package's windows have been destroyed.
std::weak_ptr<UI_Quit_ConfirmWindow> s_Window;
} // namespace

UI_Quit_ConfirmWindow::UI_Quit_ConfirmWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Quit_ConfirmWindow::ShowInGame()
{
    if (!Speed::GameSpeed::InGame())
        return;
    auto window = s_Window.lock();
    const auto windows = UIWindows::PackageWindows(UIPkgNames::PKG_GAMING);
    // A live pointer is not enough: someone may still hold a window that UIWindows has dropped, so
    // it is reused only while the package still lists it.
    if (!window || std::find(windows.begin(), windows.end(), window) == windows.end()) {
        window = std::make_shared<UI_Quit_ConfirmWindow>();
        UIWindows::AddWindow(UIPkgNames::PKG_GAMING, window);
        // Held weakly, so this pointer does not keep the window alive once the package drops it.
        s_Window = window;
    }
    window->Show();
}

void UI_Quit_ConfirmWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "QuitConfirmWindow");
    if (!pane)
        return;
    WindowEx::OnInit();
    BindClick<Toolkit::Object>(*pane, "QuitBtn", *this, &UI_Quit_ConfirmWindow::OnQuitEvent);
    BindClick<Toolkit::Object>(*pane, "backBtn", *this, &UI_Quit_ConfirmWindow::OnBackEvent);
}

void UI_Quit_ConfirmWindow::OnQuitEvent()
{
    SaveOffer::RequestQuit();
    Hide();
}

void UI_Quit_ConfirmWindow::OnBackEvent()
{
    Hide();
}

} // namespace Kestrola::Vexo::UI::Save

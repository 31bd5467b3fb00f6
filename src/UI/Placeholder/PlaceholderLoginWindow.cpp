/*
 * Fills the screen with the login pane and makes its login button the window's close button, so no
 * click handler is needed; without the pane nothing is bound.
 */
#include "UI/Placeholder/PlaceholderLoginWindow.h"

#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI::Placeholder {

void PlaceholderLoginWindow::OnInit()
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(UIPkgNames::PKG_HOME, "login"));
    if (!pane)
        return;
    pane->MakeFullScreen();
    SetContentPane(pane);
    MakeFullScreen();
    if (auto login = pane->GetChild("LoginBtn"))
        SetCloseButton(login);
}

} // namespace Kestrola::Vexo::UI::Placeholder

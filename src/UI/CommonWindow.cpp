/*
 * Loads a full-screen pane and lets its graph draw a drawable supplied from outside, through one
 * wrapper that OnInit makes and OnShown gives a new target.
 */
#include "UI/CommonWindow.h"

#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI {

void UIWindows::CommonWindow::OnInit()
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(
        Toolkit::Packages::CreateObject(UIPkgNames::PKG_COMMON, "CommonWindows"));
    if (pane) {
        pane->MakeFullScreen();
        SetContentPane(pane);
        m_objUI = pane->GetChildAs<Toolkit::Graph>("ui");
    }
    MakeFullScreen();
    m_GW = std::make_shared<GoWrapper>();
}

void UIWindows::CommonWindow::OnShown()
{
    const auto* target = DataAs<std::shared_ptr<Toolkit::IDrawable>>();
    // With no drawable in the data the target is null and the wrapper draws nothing.
    m_GW->SetTarget(target ? *target : nullptr);
    if (m_objUI)
        m_objUI->SetDrawable(m_GW);
}

void UIWindows::CommonWindow::Dispose()
{
    Window::Dispose();
    if (m_objUI)
        m_objUI->SetDrawable(nullptr);
    m_GW.reset();
}

} // namespace Kestrola::Vexo::UI

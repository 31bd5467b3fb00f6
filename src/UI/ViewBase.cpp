/*
 * Builds a view's root, shows and hides it, and tears it down. Until CreateView has produced a
 * root, VisibleView does nothing and calls no hook.
 */
#include "UI/ViewBase.h"

#include "Engine/Log.h"
#include "Toolkit/Package.h"

namespace Kestrola::Vexo::UI {

void ViewBase::CreateView(const Toolkit::Package& package, Common::GameLayer, ViewBase* parentUI)
{
    m_RootComponent = std::dynamic_pointer_cast<Toolkit::Component>(package.CreateObject(m_ViewInfo.ViewName()));
    if (!m_RootComponent)
        return;
    if (parentUI) {
        if (parentUI->RootComponent())
            parentUI->RootComponent()->AddChild(m_RootComponent);
        else
            Engine::Log::Error("ViewBase CreateView error, parentRoot is null, name = {}", parentUI->ViewInfo().ViewName());
    }
    OnCreate();
}

void ViewBase::VisibleView(bool visible)
{
    if (!m_RootComponent)
        return;
    m_RootComponent->SetVisible(visible);
    if (visible)
        OnShown();
    else
        OnHide();
}

void ViewBase::DestoryView()
{
    // A root still visible gets its OnHide first. OnDispose then runs while the root is in place,
    // and runs even if there is none.
    if (m_RootComponent && m_RootComponent->Visible())
        OnHide();
    OnDispose();
    if (m_RootComponent)
        m_RootComponent->Dispose();
    m_RootComponent.reset();
}

} // namespace Kestrola::Vexo::UI

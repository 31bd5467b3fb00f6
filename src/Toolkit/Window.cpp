/*
 * Implements a component that the current stage shows and hides as a window, with an optional
 * content pane and close button. Show runs the one-time Init, adds the window to the stage and
 * then starts the show animation; Hide goes through the hide animation, while HideImmediately
 * detaches at once. The stage is told of each removal so it can update its own state.
 */
#include "Toolkit/Window.h"

#include "Engine/Log.h"
#include "Toolkit/Stage.h"

#include <cmath>

namespace Kestrola::Vexo::Toolkit {

Window::Window()
{
    SetName("window");
}

void Window::SetContentPane(ComponentPtr pane)
{
    if (m_ContentPane)
        RemoveChild(*m_ContentPane);
    m_ContentPane = std::move(pane);
    // Clearing the pane leaves the window with its previous size and name.
    if (!m_ContentPane)
        return;
    m_ContentPane->SetPosition({0, 0});
    // Index 0 places the pane beneath the window's other children.
    AddChildAt(m_ContentPane, 0);
    SetSize(m_ContentPane->Size());
    SetName(m_ContentPane->Name());
}

const Component& Window::PathScope() const
{
    return m_ContentPane ? static_cast<const Component&>(*m_ContentPane) : *this;
}

void Window::SetCloseButton(ObjectPtr button)
{
    m_CloseButton = button;
    if (!button)
        return;
    // Held weakly, so the button's handler does not keep its own window alive.
    std::weak_ptr<Object> self = weak_from_this();
    const Object* key = button.get();
    button->OnClick([self, key](Event&) {
        auto window = std::dynamic_pointer_cast<Window>(self.lock());
        // Only while this is still the window's close button.
        if (window && window->CloseButton().get() == key)
            window->Hide();
    });
}

void Window::Center()
{
    if (Stage* stage = Stage::Current()) {
        Vec2 free = stage->Size() - Size() * Scale();
        // Rounded to whole units: 759 units of free width give x = 380.
        SetPosition({std::round(free.x / 2), std::round(free.y / 2)});
    }
}

void Window::Show()
{
    if (IsShowing())
        return;
    Stage* stage = Stage::Current();
    auto self = std::dynamic_pointer_cast<Window>(weak_from_this().lock());
    if (!stage || !self || IsDisposed()) {
        Engine::Log::Error("Window {} cannot be shown (no stage, not shared or disposed)", Name());
        return;
    }
    Init();
    stage->AddWindow(self);
    stage->Notify(StageNotice::WindowShown, *this);
    DoShowAnimation();
}

void Window::Hide()
{
    if (IsShowing())
        DoHideAnimation();
}

void Window::HideImmediately()
{
    if (!IsShowing())
        return;
    // Removal may drop the last other reference, and the window is still used below.
    auto keep = weak_from_this().lock();
    RemoveFromParent();
    if (Stage* stage = Stage::Current())
        stage->WindowRemoved(*this);
    OnHide();
}

bool Window::IsShowing() const
{
    return Parent() && IsOnStage();
}

void Window::Init()
{
    if (m_Inited)
        return;
    // Set before OnInit, so a nested call to Init returns at once.
    m_Inited = true;
    OnInit();
}

void Window::SetModal(bool modal)
{
    m_Modal = modal;
    if (Stage* stage = Stage::Current(); stage && IsShowing())
        stage->UpdateModalLayer();
}

void Window::BringToFront()
{
    if (!IsShowing())
        return;
    if (Stage* stage = Stage::Current())
        stage->BringToFront(*this);
}

void Window::Dispose()
{
    if (IsDisposed())
        return;
    auto keep = weak_from_this().lock();
    // Read before the base class disposes, since that may detach the window and change the answer.
    bool showing = IsShowing();
    Component::Dispose();
    if (Stage* stage = Stage::Current(); stage && showing)
        stage->WindowRemoved(*this);
}

} // namespace Kestrola::Vexo::Toolkit

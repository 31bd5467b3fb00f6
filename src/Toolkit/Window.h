#pragma once
#include "Toolkit/Component.h"

namespace Kestrola::Vexo::Toolkit {

// A component shown over the views on the stage. It initialises itself on its first show
// (OnInit, where a window sets its content pane), runs its show animation each time it is
// shown and calls OnHide when it goes. Showing a shown window and hiding a hidden one do
// nothing. A modal window gets the stage's modal layer right behind it.
class Window : public Component {
public:
    Window();
    const char* TypeName() const override { return "window"; }

    // The window takes the pane's size and name; path look-ups continue in the pane.
    void SetContentPane(ComponentPtr pane);
    const ComponentPtr& ContentPane() const { return m_ContentPane; }
    const Component& PathScope() const override;
    // A click on the button hides the window.
    void SetCloseButton(ObjectPtr button);
    ObjectPtr CloseButton() const { return m_CloseButton.lock(); }
    // Puts the window, at its scale, in the middle of the stage.
    void Center();

    void Show();
    void Hide();
    // Takes the window off the stage at once and calls OnHide.
    void HideImmediately();
    bool IsShowing() const;
    // Runs OnInit once; Show does it on the first show.
    void Init();
    bool Inited() const { return m_Inited; }
    bool Modal() const { return m_Modal; }
    void SetModal(bool modal);
    void BringToFront();
    // Leaves the stage without OnHide.
    void Dispose() override;

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    // By default shows at once: OnShown.
    virtual void DoShowAnimation() { OnShown(); }
    // By default hides at once: HideImmediately.
    virtual void DoHideAnimation() { HideImmediately(); }

private:
    ComponentPtr m_ContentPane;
    std::weak_ptr<Object> m_CloseButton;
    bool m_Inited = false;
    bool m_Modal = false;
};

using WindowPtr = std::shared_ptr<Window>;

} // namespace Kestrola::Vexo::Toolkit

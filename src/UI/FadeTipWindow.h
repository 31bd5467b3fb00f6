#pragma once
#include "Common/Callback.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "Toolkit/Window.h"

namespace Kestrola::Vexo::UI {

// The short floating message: "FadeWindow" of the common package shows the text in its
// data while its "show" transition plays, then calls CloseEvent and hides.
class FadeTipWindow final : public Toolkit::Window {
public:
    Common::Callback<> CloseEvent;

protected:
    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;
    void OnHide() override;

private:
    void AnimOverEvent();
    // As wide as the package draws it, wider for a longer tip (within the screen).
    void FitToTip();

    std::shared_ptr<Toolkit::TextField> m_TipTxt;
    Toolkit::ObjectPtr m_Bg;
    float m_PaneWidth = 0;
    float m_TextMargin = 0;
    Toolkit::TransitionPtr m_showTransition;
};

} // namespace Kestrola::Vexo::UI

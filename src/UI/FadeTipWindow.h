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

    std::shared_ptr<Toolkit::TextField> m_TipTxt;
    Toolkit::TransitionPtr m_showTransition;
};

} // namespace Kestrola::Vexo::UI

/*
 * Shows a short text in a pane widened to fit it, and hides itself when the pane's fade ends.
 * OnInit measures the pane as the package draws it, and FitToTip works from those figures at each
 * showing, so one long tip does not leave the next one wide.
 */
#include "UI/FadeTipWindow.h"

#include "Engine/Log.h"
#include "Toolkit/Stage.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

void FadeTipWindow::OnInit()
{
    auto pane = SetCentredPane(*this, UIPkgNames::PKG_COMMON, "FadeWindow");
    if (!pane)
        return;
    m_TipTxt = pane->GetChildAs<Toolkit::TextField>("tips");
    m_Bg = pane->GetChild("bg");
    m_PaneWidth = pane->Width();
    if (m_TipTxt)
        m_TextMargin = pane->Width() - m_TipTxt->Width();
    m_showTransition = pane->GetTransition("show");
}

void FadeTipWindow::DoShowAnimation()
{
    Window::DoShowAnimation();
    if (m_showTransition) {
        // The transition holds only a weak reference, so an end that arrives after the window is
        // gone does nothing.
        std::weak_ptr<Object> self = weak_from_this();
        m_showTransition->Play([self] {
            if (auto window = std::static_pointer_cast<FadeTipWindow>(self.lock()))
                window->AnimOverEvent();
        });
    } else {
        // Without its fade the tip would stay for good; it is over at once instead.
        Engine::Log::Warning("FadeTipWindow has no show transition");
        AnimOverEvent();
    }
}

void FadeTipWindow::OnShown()
{
    if (!m_TipTxt)
        return;
    const auto* tip = DataAs<std::string>();
    m_TipTxt->SetText(tip ? *tip : std::string());
    FitToTip();
}

void FadeTipWindow::FitToTip()
{
    const auto& pane = ContentPane();
    if (!pane)
        return;
    // With a pane of 300, a margin of 40 and a text of 400 the width is 440; a stage 420 wide
    // limits it to 340, which leaves the text 300.
    float width = std::max(m_PaneWidth, m_TipTxt->TextWidth() + m_TextMargin);
    if (const auto* stage = Toolkit::Stage::Current())
        width = std::min(width, std::max(m_PaneWidth, stage->Size().x - 2 * m_TextMargin));
    pane->SetWidth(width);
    if (m_Bg)
        m_Bg->SetWidth(width);
    m_TipTxt->SetWidth(width - m_TextMargin);
    SetSize(pane->Size());
    Center();
}

void FadeTipWindow::AnimOverEvent()
{
    // A CloseEvent handler may drop the last outside reference, and Hide still has to run on this
    // object.
    auto keep = shared_from_this();
    if (CloseEvent)
        CloseEvent();
    Hide();
}

void FadeTipWindow::OnHide()
{
    if (m_showTransition && m_showTransition->IsPlaying())
        m_showTransition->Stop();
}

} // namespace Kestrola::Vexo::UI

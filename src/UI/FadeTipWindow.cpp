#include "UI/FadeTipWindow.h"

#include "Engine/Log.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

namespace Kestrola::Vexo::UI {

void FadeTipWindow::OnInit()
{
    auto pane = SetCentredPane(*this, UIPkgNames::PKG_COMMON, "FadeWindow");
    if (!pane)
        return;
    m_TipTxt = pane->GetChildAs<Toolkit::TextField>("tips");
    m_showTransition = pane->GetTransition("show");
}

void FadeTipWindow::DoShowAnimation()
{
    Window::DoShowAnimation();
    if (m_showTransition) {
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
}

void FadeTipWindow::AnimOverEvent()
{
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

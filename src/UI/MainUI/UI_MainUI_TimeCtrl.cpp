/*
 * Shows the date text and runs the animation beside it. OnShown writes a plain year-month text and
 * starts the animation, SetDate then replaces the text whenever the month differs, and OnHide
 * stops the animation.
 */
#include "UI/MainUI/UI_MainUI_TimeCtrl.h"

#include "Data/Tips/SystemTips.h"
#include "Logic/Time/TimeLogic.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::UI::MainUI {

UI_MainUI_TimeCtrl::UI_MainUI_TimeCtrl(Toolkit::ObjectPtr root)
{
    // The qualified name says which override runs, since virtual calls in a constructor go no
    // deeper than the class being built.
    UI_MainUI_TimeCtrl::OnCreate(std::move(root));
}

void UI_MainUI_TimeCtrl::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent)
        m_TimeText = m_RootComponent->GetChildAs<Toolkit::TextField>("time");
}

void UI_MainUI_TimeCtrl::OnShown()
{
    UIBase::OnShown();
    auto date = Logic::Time::TimeLogic::CurTime();
    currentNumber = date.Month();
    // No real month equals -1, so the first SetDate after a show gets past its early return and
    // replaces the plain text below.
    m_ShownYear = m_ShownMonth = -1;
    if (m_TimeText)
        m_TimeText->SetText(fmt::format("{:04}-{:02}", date.Year(), date.Month()));
    m_ShowTransition = m_RootComponent ? m_RootComponent->GetTransition("show") : nullptr;
    if (m_ShowTransition)
        m_ShowTransition->Play({}, -1);
}

void UI_MainUI_TimeCtrl::OnHide()
{
    UIBase::OnHide();
    if (m_ShowTransition)
        m_ShowTransition->Stop();
}

void UI_MainUI_TimeCtrl::SetDate(int year, int month)
{
    // The text is made again only when the month changes, not every frame.
    if (year == m_ShownYear && month == m_ShownMonth)
        return;
    m_ShownYear = year;
    m_ShownMonth = month;
    if (m_TimeText)
        m_TimeText->SetText(Data::Tips::SystemTips::GetTipsContent("Main_Time", {std::to_string(year), std::to_string(month)}));
}

void UI_MainUI_TimeCtrl::PauseShow(bool paused)
{
    if (m_ShowTransition)
        m_ShowTransition->SetPaused(paused);
}

} // namespace Kestrola::Vexo::UI::MainUI

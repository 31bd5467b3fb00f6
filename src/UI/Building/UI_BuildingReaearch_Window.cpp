/*
 * Shows one building's research and turns a click into the change its status allows. OnShown
 * copies the building and callbacks from the window's data, OnClickEvent uses them and OnHide
 * clears them. Stopping touches one building and refreshes one cell, whereas starting or resuming
 * goes through StopOther, which refreshes the whole tree.
 */
#include "UI/Building/UI_BuildingReaearch_Window.h"

#include "Data/Building/BuildingInfo.h"
#include "Common/SafeConvert.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingLogic.h"
#include "UI/Building/BuildingReaearchData.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <string>

namespace Kestrola::Vexo::UI::Building {

using Common::BuildingStatus;
using Data::Tips::SystemTips;

UI_BuildingReaearch_Window::UI_BuildingReaearch_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_BuildingReaearch_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "BuildingResearchWindow");
    if (pane) {
        m_ReaearBtn = BindClick<Toolkit::Button>(*pane, "reaearchBtn", *this, &UI_BuildingReaearch_Window::OnClickEvent);
        m_TextTime = pane->GetChildAs<Toolkit::TextField>("time");
        m_TextEffect = pane->GetChildAs<Toolkit::TextField>("effect");
        // Bind keeps the field's colour as the normal one, so it must come before the first Show,
        // which may change it.
        m_TextFunding.Bind(pane->GetChildAs<Toolkit::TextField>("funding"));
        m_TextName = pane->GetChildAs<Toolkit::TextField>("name");
        m_ReaearchBtnCtrl = pane->GetController("researchBtnCrtl");
    }
    WindowEx::OnInit();
}

void UI_BuildingReaearch_Window::OnShown()
{
    WindowEx::OnShown();
    const auto* data = DataAs<BuildingReaearchData>();
    m_BuildingData = data ? data->BuildingData() : nullptr;
    // Without data the callbacks become empty, so none from an earlier showing is left.
    m_RefreshCallback = data ? data->Callback() : Common::Callback<>{};
    m_RefreshAllCallback = data ? data->RefreshAllCallback() : Common::Callback<>{};
    if (!m_BuildingData)
        return;
    const auto& info = m_BuildingData->CurBuildingInfo();
    if (m_ReaearchBtnCtrl)
        m_ReaearchBtnCtrl->SetSelectedIndex(m_BuildingData->Status() == BuildingStatus::Research ? 1 : 0);
    if (m_TextName)
        m_TextName->SetText(info.Name());
    if (m_TextEffect)
        m_TextEffect->SetText(SystemTips::GetTipsContent("Building_Tips_Effect", {m_BuildingData->Describe()}));
    if (m_TextTime)
        m_TextTime->SetText(SystemTips::GetTipsContent("Building_Tips_Time", {std::to_string(info.Duration())}));
    // Only a start is paid for; a stopped research resumes free.
    const bool startPays = m_BuildingData->Status() == BuildingStatus::Unlock;
    // The text names the price in either case, but a cost of 0 never exceeds the purse: with 300
    // coins, a price of 500 takes the short colour on Unlock and the normal one on Stop.
    m_TextFunding.Show(SystemTips::GetTipsContent("Building_Tips_Funding", {std::to_string(info.Spend())}),
                       startPays ? Common::SaturateInt<uint64_t>(info.Spend()) : 0);
    // What the button does now; nothing once the research is finished.
    if (m_ReaearBtn) {
        m_ReaearBtn->SetTitle(SystemTips::GetTipsContent("Building_Btn_" + Common::EnumName(m_BuildingData->Status())));
        m_ReaearBtn->SetEnabled(m_BuildingData->Status() != BuildingStatus::Finish);
    }
}

void UI_BuildingReaearch_Window::OnClickEvent()
{
    if (!m_BuildingData)
        return;
    switch (m_BuildingData->Status()) {
    case BuildingStatus::Lock: UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Building_Tips_Unlock")); break;
    // If StartResearch returns false, nothing is refreshed, yet the window still closes.
    case BuildingStatus::Unlock:
        // A start the purse cannot pay for leaves the other research running.
        if (m_BuildingData->StartResearch())
            StopOther();
        break;
    case BuildingStatus::Research: {
        m_BuildingData->StopResearch();
        // A copy keeps the function alive should the refresh lead to OnHide, which clears the
        // member.
        auto refresh = m_RefreshCallback;
        refresh();
        break;
    }
    case BuildingStatus::Stop:
        m_BuildingData->RecoverResearch();
        StopOther();
        break;
    default: break;
    }
    Hide();
}

void UI_BuildingReaearch_Window::StopOther()
{
    // OnClickEvent has checked the building; the others stop first so that the refresh shows their
    // new state.
    Logic::Building::BuildingLogic::StopOtherResearch(m_BuildingData->BuildingId());
    auto refreshAll = m_RefreshAllCallback;
    refreshAll();
}

void UI_BuildingReaearch_Window::OnHide()
{
    WindowEx::OnHide();
    // The building isn't owned and the cell's callback holds a plain pointer to its cell, so these
    // members don't keep them past the showing.
    m_BuildingData = nullptr;
    m_RefreshCallback = {};
    m_RefreshAllCallback = {};
}

} // namespace Kestrola::Vexo::UI::Building

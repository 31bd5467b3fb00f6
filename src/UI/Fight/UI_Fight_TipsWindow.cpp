/*
 * Fills the announcement from the record in the window's data and runs the record's steps as the
 * window goes. The confirm button runs the confirm step and then hides; OnHide runs the close
 * step, however the window was closed, so confirm comes before close.
 */
#include "UI/Fight/UI_Fight_TipsWindow.h"

#include "Data/Tips/SystemTips.h"
#include "Logic/Fight/FightTips.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <string>

namespace Kestrola::Vexo::UI::Fight {

using Data::Tips::SystemTips;
using Logic::Fight::FightTipsType;

namespace {

// The look of the kind: the opening of a battle, a win, a loss.
int TipsPage(FightTipsType type)
{
    // Every kind other than a win or a loss gets the opening's page.
    switch (type) {
    case FightTipsType::Suc: return 1;
    case FightTipsType::Fail: return 2;
    default: return 0;
    }
}

} // namespace

UI_Fight_TipsWindow::UI_Fight_TipsWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Fight_TipsWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "FightTipWindow");
    WindowEx::OnInit();
    if (!pane)
        return;
    m_TipsCtrl = pane->GetController("tipsTypeCtrl");
    m_TextTitle = pane->GetChildAs<Toolkit::TextField>("title");
    m_TextTips = pane->GetChildAs<Toolkit::TextField>("tips");
    m_ConfirmBtn = BindClick<Toolkit::Button>(*pane, "confirmBtn", *this, &UI_Fight_TipsWindow::OnConfrimEvent);
}

void UI_Fight_TipsWindow::OnShown()
{
    WindowEx::OnShown();
    const auto* tips = DataAs<std::shared_ptr<Logic::Fight::FightTips>>();
    // Missing data, or data of another type, leaves no record, and the pane's texts stay as they
    // are.
    m_FightTips = tips ? *tips : nullptr;
    if (!m_FightTips)
        return;
    // The kind's number ends both text keys: a kind numbered 1 reads Fight_Tips_Title_1 and
    // Fight_Tips_Content_1. Renumbering the enum would need the texts to follow.
    const std::string type = std::to_string(static_cast<int>(m_FightTips->CurTipsType()));
    if (m_TextTitle)
        m_TextTitle->SetText(SystemTips::GetTipsContent("Fight_Tips_Title_" + type, {m_FightTips->LandName()}));
    if (m_TextTips)
        m_TextTips->SetText(SystemTips::GetTipsContent(
            "Fight_Tips_Content_" + type, {m_FightTips->RegimeName(), m_FightTips->SettlementName()}));
    if (m_TipsCtrl)
        m_TipsCtrl->SetSelectedIndex(TipsPage(m_FightTips->CurTipsType()));
}

void UI_Fight_TipsWindow::OnConfrimEvent()
{
    if (m_FightTips) {
        auto confirm = m_FightTips->ConfirmEvent();
        confirm();
    }
    Hide();
}

void UI_Fight_TipsWindow::OnHide()
{
    WindowEx::OnHide();
    // With no page selected, the next showing is a change of page even for the same kind.
    if (m_TipsCtrl)
        m_TipsCtrl->SetSelectedIndex(-1);
    // Forgotten first: the battle's next step may show this window again at once.
    auto tips = std::move(m_FightTips);
    m_FightTips.reset();
    // The window's data holds the record too; left there, the next showing could read the old one.
    SetData({});
    if (tips) {
        auto close = tips->CloseEvent();
        close();
    }
}

} // namespace Kestrola::Vexo::UI::Fight

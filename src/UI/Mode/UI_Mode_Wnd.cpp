/*
 * Shows one card per mode and hands the chosen mode to GameLogic. OnShown reads the mode table,
 * sizes the list and chooses the first mode; the renderer fills each card, and a click ends in the
 * same OnModeSelectEvent. Confirming opens the country window with OnBackModeUI as its way back
 * and only makes the root invisible, so OnHide and OnShown are also called directly from here.
 */
#include "UI/Mode/UI_Mode_Wnd.h"

#include "Data/Mode/ModeDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Game/GameLogic.h"
#include "Toolkit/Packages.h"
#include "UI/UIFlag.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI::Mode {

UI_Mode_Wnd::UI_Mode_Wnd() : ViewBase(UIFlag::VIEW_HOME) {}

void UI_Mode_Wnd::OnCreate()
{
    const auto& root = RootComponent();
    if ((m_ModeList = root->GetChildAs<Toolkit::List>("modeList")))
        m_ModeList->SetItemRenderer([this](int index, Toolkit::Object& item) { OnModeItemRender(index, item); });
    if ((m_BuffList = root->GetChildAs<Toolkit::List>("list")))
        m_DescribeList.Bind(m_BuffList);
    if ((m_ConfirmBtn = root->GetChildAs<Toolkit::Button>("OkBtn")))
        m_ConfirmBtn->OnClick([this](Toolkit::Event&) { OnConfirmClickEvent(); });
    m_ResumeRow.Bind(root->GetChildAs<Toolkit::Component>("resume"));
}

void UI_Mode_Wnd::OnModeItemRender(int index, Toolkit::Object& item)
{
    auto* button = dynamic_cast<Toolkit::Button*>(&item);
    if (!button || index < 0 || index >= static_cast<int>(m_ModeInfoList.size()))
        return;
    const auto* mode = m_ModeInfoList[static_cast<size_t>(index)];
    // The icon's name is the prefix followed by the mode's id: id 2 gives "t_qiuzhang_2" in the
    // home package.
    button->SetIcon(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_HOME, m_ModeName + std::to_string(mode->ModeId())));
    button->SetTitle(mode->StrName());
    // The card keeps its position in the mode list; the record is looked up on the click.
    button->SetData(index);
    // The same button can be rendered more than once; without clearing, handlers would pile up and
    // one click would choose the mode several times.
    button->ClearHandlers(Toolkit::EventType::Click);
    button->OnClick([this, button](Toolkit::Event&) {
        const int* at = button->DataAs<int>();
        bool known = at && *at >= 0 && *at < static_cast<int>(m_ModeInfoList.size());
        OnModeSelectEvent(known ? m_ModeInfoList[static_cast<size_t>(*at)] : nullptr);
    });
}

void UI_Mode_Wnd::OnShown()
{
    // Read on every show: the tables may have been loaded again since the last one.
    m_ModeInfoList = Data::StaticData::ModeMgr().AllModeList();
    if (m_ModeList)
        m_ModeList->SetItemCount(static_cast<int>(m_ModeInfoList.size()));
    // Takes the same path as a click, so GameLogic has a mode before the player confirms; an empty
    // table chooses nothing.
    OnModeSelectEvent(m_ModeInfoList.empty() ? nullptr : m_ModeInfoList.front());
    if (m_ModeList)
        m_ModeList->SetSelectedIndex(m_ModeInfoList.empty() ? -1 : 0);
    m_ResumeRow.Refresh();
}

void UI_Mode_Wnd::OnHide()
{
    if (m_ModeList)
        m_ModeList->ClearSelection();
    // Only the shown lines go; the mode given to GameLogic is not touched, so it still holds while
    // the country is chosen.
    m_ArrayDescribe.clear();
    m_DescribeList.Clear();
}

void UI_Mode_Wnd::OnModeSelectEvent(const Data::Mode::ModeInfo* modeInfo)
{
    if (!modeInfo)
        return;
    Logic::Game::GameLogic::SelectMode(modeInfo);
    m_ArrayDescribe = modeInfo->StrArrDestribe();
    m_DescribeList.Fill(m_ArrayDescribe);
}

void UI_Mode_Wnd::OnConfirmClickEvent()
{
    UIWindows::ShowSelectRegimeWindow([this] { OnBackModeUI(); });
    if (const auto& root = RootComponent())
        root->SetVisible(false);
    OnHide();
}

void UI_Mode_Wnd::OnBackModeUI()
{
    if (const auto& root = RootComponent())
        root->SetVisible(true);
    OnShown();
}

} // namespace Kestrola::Vexo::UI::Mode

/*
 * Lets the player pick one of the starting countries and either start with it or go back. OnInit
 * wraps the list's buttons once; each show reads the records again, pairs record i with button i
 * and chooses the first through the same OnClickEvent a click uses. m_SelectItem and
 * m_CurSelectInfo change together there. Both leaving buttons go through Hide, and OnHide clears
 * the choice and uses m_Starting to tell a start from a way back.
 */
#include "UI/Mode/UI_Mode_SelectRegimeWindow.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Initial/InitialDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Game/GameLogic.h"
#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"

namespace Kestrola::Vexo::UI::Mode {

using Common::MessengerEventDef;
using Common::MessengerMode;

UI_Mode_SelectRegimeWindow::UI_Mode_SelectRegimeWindow() : WindowEx(WindowData(UIPkgNames::PKG_HOME, true)) {}

void UI_Mode_SelectRegimeWindow::OnInit()
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(
        Toolkit::Packages::CreateObject(UIPkgNames::PKG_HOME, "SelecMainRegimeWindow"));
    // Without the pane no button is wrapped, so m_RegimeArray stays empty and OnClickEvent refuses
    // every index.
    if (!pane)
        return;
    SetContentPane(pane);
    // The pane is laid out over the whole screen, its panel kept at the bottom by its
    // anchor, so the map above shows the chosen country.
    MakeFullScreen();
    pane->MakeFullScreen();
    WindowEx::OnInit();
    if ((m_RegimeList = pane->GetChildAs<Toolkit::List>("regimeList")))
        for (int i = 0; i < m_RegimeList->ChildCount(); ++i)
            m_RegimeArray.push_back(std::make_unique<UI_Mode_RegimeItem>(m_RegimeList->GetChildAt(i), i,
                                                                         [this](int index) { OnClickEvent(index); }));
    if ((m_DescribeList = pane->GetChildAs<Toolkit::List>("list")))
        m_RegimeDescribeList.Bind(m_DescribeList);
    m_BackBtn = BindClick<Toolkit::Button>(*pane, "backBtn", *this, &UI_Mode_SelectRegimeWindow::OnBackEvent);
    m_StartGameBtn = BindClick<Toolkit::Button>(*pane, "startBtn", *this, &UI_Mode_SelectRegimeWindow::OnEnterGameEvent);
}

void UI_Mode_SelectRegimeWindow::OnShown()
{
    WindowEx::OnShown();
    // The opener may pass a callback as the window's data; it is copied, and a show without one
    // drops the callback of the show before.
    const auto* back = DataAs<Common::Callback<>>();
    m_BackEvent = back ? *back : Common::Callback<>{};
    m_Starting = false;
    // Read on every show: the tables may have been loaded again since the last one.
    m_InitialList = Data::StaticData::InitialMgr().GetInitials();
    for (size_t i = 0; i < m_RegimeArray.size(); ++i) {
        auto& item = *m_RegimeArray[i];
        // A button without a country would start nothing.
        item.Root()->SetVisible(i < m_InitialList.size());
        if (i >= m_InitialList.size())
            continue;
        item.SetTitle(m_InitialList[i]->LandName());
        if (!m_InitialList[i]->NationalEmblem().empty())
            item.SetIcon(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, m_InitialList[i]->NationalEmblem()));
    }
    if (m_RegimeList)
        m_RegimeList->SetSelectedIndex(m_RegimeArray.empty() ? -1 : 0);
    // With no records this returns at the range check and m_CurSelectInfo keeps the null of the
    // last hide, so the start button does nothing.
    OnClickEvent(0);
}

void UI_Mode_SelectRegimeWindow::OnClickEvent(int index)
{
    // The index is used on both vectors, so it must fit the shorter: with 5 buttons and 3 records
    // only 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(m_InitialList.size()) || index >= static_cast<int>(m_RegimeArray.size()))
        return;
    if (m_SelectItem)
        m_SelectItem->PlayClick(false);
    m_SelectItem = m_RegimeArray[static_cast<size_t>(index)].get();
    m_SelectItem->PlayClick(true);
    m_CurSelectInfo = m_InitialList[static_cast<size_t>(index)];
    m_RegimeDescribeList.Fill(m_CurSelectInfo->DescribeArray());
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_SELECT_FOCUS, m_CurSelectInfo->LandId(),
                                          MessengerMode::DONT_REQUIRE_LISTENER);
}

void UI_Mode_SelectRegimeWindow::OnBackEvent()
{
    // The hide runs the back event.
    Hide();
}

void UI_Mode_SelectRegimeWindow::OnEnterGameEvent()
{
    if (!m_CurSelectInfo)
        return;
    // OnHide sets m_CurSelectInfo to null, so the pointer is copied out first; m_Starting must
    // also be set before Hide, or OnHide would run the back event as well.
    const auto* info = m_CurSelectInfo;
    m_Starting = true;
    Hide();
    Logic::Game::GameLogic::OnSelectCountryEvent(*info);
}

void UI_Mode_SelectRegimeWindow::OnHide()
{
    WindowEx::OnHide();
    if (m_SelectItem)
        m_SelectItem->PlayClick(false);
    m_SelectItem = nullptr;
    if (m_RegimeList)
        m_RegimeList->ClearSelection();
    m_RegimeDescribeList.Clear();
    m_CurSelectInfo = nullptr;
    // Closed any way but start: back to the modes, never a hidden home view.
    if (!m_Starting)
        m_BackEvent();
    // Cleared after the test so that the next close counts as a way back again.
    m_Starting = false;
}

} // namespace Kestrola::Vexo::UI::Mode

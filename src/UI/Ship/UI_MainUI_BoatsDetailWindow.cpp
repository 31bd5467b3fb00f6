/*
 * Lists the boats of the fleet, one row each. Showing the window copies the fleet as weak pointers
 * and sets the row count from that copy; the renderer then looks up a row's boat by index. A sale
 * reported by a row runs the same step again, and hiding empties list and copy.
 */
#include "UI/Ship/UI_MainUI_BoatsDetailWindow.h"

#include "Logic/Boat/BoatLogic.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

namespace Kestrola::Vexo::UI::Ship {

UI_MainUI_BoatsDetailWindow::UI_MainUI_BoatsDetailWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_MainUI_BoatsDetailWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "BoatsDetailWindow");
    if (!pane)
        return;
    if ((m_DetailList = pane->GetChildAs<Toolkit::List>("list")))
        m_DetailList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderListItem(index, obj); });
    WindowEx::OnInit();
}

void UI_MainUI_BoatsDetailWindow::OnShown()
{
    WindowEx::OnShown();
    OnSellBoatEvent();
}

void UI_MainUI_BoatsDetailWindow::OnSellBoatEvent()
{
    const auto& fleet = Logic::Boat::BoatLogic::CurAllBoatDataList();
    // The copy comes before the count, because RenderListItem reads it by index and checks against
    // its size.
    m_AllBoatList.assign(fleet.begin(), fleet.end());
    if (m_DetailList)
        m_DetailList->SetItemCount(static_cast<int>(m_AllBoatList.size()));
}

void UI_MainUI_BoatsDetailWindow::RenderListItem(int index, Toolkit::Object& obj)
{
    auto& row = m_dicDetailMap.Get(obj, [this](Toolkit::ObjectPtr object) {
        auto made = std::make_unique<UI_MainUI_BoatsDetail_Item>(object);
        made->DetailItem().OnInit([this] { OnSellBoatEvent(); }, {});
        return made;
    });
    // An index outside the copy, or a boat that is gone, gives null, which both parts of the row
    // receive.
    auto boat = index >= 0 && index < static_cast<int>(m_AllBoatList.size()) ? m_AllBoatList[static_cast<size_t>(index)].lock()
                                                                               : nullptr;
    row.RefreshItem(boat);
    row.RefreshName();
    row.DetailItem().RefreshItem(boat, false);
}

void UI_MainUI_BoatsDetailWindow::OnHide()
{
    WindowEx::OnHide();
    if (m_DetailList)
        m_DetailList->SetItemCount(0);
    m_AllBoatList.clear();
}

} // namespace Kestrola::Vexo::UI::Ship

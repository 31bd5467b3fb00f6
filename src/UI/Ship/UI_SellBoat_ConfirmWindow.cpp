/*
 * Asks for a decision on one sale and reports it through the callbacks of the SellBoatData passed
 * as the window's data. OnInit finds the controls, OnShown fills them from the boat, and the
 * button runs the sale before hiding the window.
 */
#include "UI/Ship/UI_SellBoat_ConfirmWindow.h"

#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

namespace Kestrola::Vexo::UI::Ship {

UI_SellBoat_ConfirmWindow::UI_SellBoat_ConfirmWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_SellBoat_ConfirmWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "SellBoatConfirmWindow");
    if (!pane)
        return;
    WindowEx::OnInit();
    m_BaseItem = std::make_unique<UI_Boat_BaseItem>(pane);
    m_TipsText = pane->GetChildAs<Toolkit::TextField>("tips");
    m_SellBtn = BindClick<Toolkit::Button>(*pane, "SellBtn", *this, &UI_SellBoat_ConfirmWindow::OnSellEvent);
}

void UI_SellBoat_ConfirmWindow::OnShown()
{
    WindowEx::OnShown();
    // Without data m_SellData becomes null, and the button then just hides the window.
    const auto* data = DataAs<std::shared_ptr<SellBoatData>>();
    m_SellData = data ? *data : nullptr;
    auto boat = m_SellData ? m_SellData->boat.lock() : nullptr;
    if (!boat)
        return;
    m_BaseItem->RefreshItem(boat->CurBoatInfo());
    // The price is read at showing time: a price of 500 reaches the tip as the argument "500".
    if (m_TipsText)
        m_TipsText->SetText(Data::Tips::SystemTips::GetTipsContent("Boat_Sell_Tips", {std::to_string(boat->SellBoatPrice())}));
}

void UI_SellBoat_ConfirmWindow::OnSellEvent()
{
    if (m_SellData)
        m_SellData->sellEvent();
    Hide();
}

void UI_SellBoat_ConfirmWindow::OnHide()
{
    WindowEx::OnHide();
    if (m_SellData)
        m_SellData->cancelEvent();
}

} // namespace Kestrola::Vexo::UI::Ship

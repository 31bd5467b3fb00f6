/*
 * Shows one boat's type, attributes and cargo in a single pane that two items and the window
 * itself bind to. OnInit builds the parts, OnShown takes the boat from the window's data, and
 * RefreshCargo rebuilds the goods list after a sale or an added cannon. The enemy flag is read on
 * show and while rows are rendered, so it has to be set before the window is shown.
 */
#include "UI/Ship/UI_Boat_DetailWindow.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

namespace Kestrola::Vexo::UI::Ship {

UI_Boat_DetailWindow::UI_Boat_DetailWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Boat_DetailWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "SingleBoatDetailWindow");
    if (!pane)
        return;
    m_BoatItem = std::make_unique<UI_Boat_BaseItem>(pane);
    m_DetailItem = std::make_unique<UI_Boat_DetailItem>(pane);
    // A sold boat closes the window; added cannons rebuild only the cargo here, as the item
    // redraws the attributes itself.
    m_DetailItem->OnInit([this] { Hide(); }, [this] { RefreshCargo(); });
    if ((m_GoodsList = pane->GetChildAs<Toolkit::List>("AmmoList")))
        m_GoodsList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderItemList(index, obj); });
    m_TextCap = pane->GetChildAs<Toolkit::TextField>("CapTitle");
    WindowEx::OnInit();
}

void UI_Boat_DetailWindow::OnShown()
{
    WindowEx::OnShown();
    const auto* boat = DataAs<std::shared_ptr<Logic::Boat::BoatData>>();
    m_CurBoatData = boat ? *boat : nullptr;
    auto shown = m_CurBoatData.lock();
    if (!shown)
        return;
    m_BoatItem->RefreshItem(shown->CurBoatInfo());
    m_DetailItem->RefreshItem(shown, m_IsEnemyBoat);
    RefreshCargo();
}

void UI_Boat_DetailWindow::RefreshCargo()
{
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    m_MaxCap = boat->GetAttributeValue(Common::BoatAttr::Cap);
    // A copy of weak pointers, so the list does not keep goods alive and a render finds its goods
    // by index without touching the boat.
    m_AllGoodsList.assign(boat->GoodsList().begin(), boat->GoodsList().end());
    if (m_GoodsList)
        m_GoodsList->SetItemCount(static_cast<int>(m_AllGoodsList.size()));
    if (m_TextCap)
        m_TextCap->SetText(Data::Tips::SystemTips::GetTipsContent(
            "Boat_Detail_Cap", {std::to_string(boat->GetCurGoodsNum()), std::to_string(m_MaxCap)}));
}

void UI_Boat_DetailWindow::RenderItemList(int index, Toolkit::Object& obj)
{
    auto& item = m_dicGoodMap.Get(obj, [this](Toolkit::ObjectPtr object) {
        return std::make_unique<UI_Boat_DetailGoodItem>(object, [this](UI_Boat_DetailGoodItem& sold) { OnSellClickEvent(sold); });
    });
    bool inList = index >= 0 && index < static_cast<int>(m_AllGoodsList.size());
    // A bad index or goods that are gone give null, which turns the row's sell click into a no-op.
    item.RefreshItem(inList ? m_AllGoodsList[static_cast<size_t>(index)].lock() : nullptr, m_IsEnemyBoat);
}

void UI_Boat_DetailWindow::OnSellClickEvent(UI_Boat_DetailGoodItem& item)
{
    auto boat = m_CurBoatData.lock();
    auto goods = item.CurGoods();
    if (m_IsEnemyBoat || !boat || !goods)
        return;
    boat->RemoveGoods(goods);
    RefreshCargo();
    m_DetailItem->RefreshItem();
}

void UI_Boat_DetailWindow::OnHide()
{
    WindowEx::OnHide();
    m_CurBoatData.reset();
    m_AllGoodsList.clear();
    // m_AllGoodsList is empty by now, so a row rendered from here on would get null goods.
    if (m_GoodsList)
        m_GoodsList->SetItemCount(0);
    if (m_BoatItem)
        m_BoatItem->OnHide();
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::BOAT_SELECT_CANCEL, Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI::Ship

/*
 * Draws a boat's attributes and starts the selling of the boat and the adding of cannons. Both
 * actions open another window and finish in a callback, OnSellSuc or AddCannonSuc, which tells the
 * owner through the events given to OnInit. The boat is held weakly, so a step that needs it locks
 * it again and leaves it out once it is gone.
 */
#include "UI/Ship/UI_Boat_DetailItem.h"

#include "Common/EnumTraits.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatAttr;
using Data::Tips::SystemTips;

UI_Boat_DetailItem::UI_Boat_DetailItem(Toolkit::ObjectPtr root)
{
    UI_Boat_DetailItem::OnCreate(std::move(root));
    if (m_SellBtn)
        m_SellBtn->OnClick([this](Toolkit::Event&) { OnSellBoatEvent(); });
    if (m_AddAmmoBtn)
        m_AddAmmoBtn->OnClick([this](Toolkit::Event&) { OnAddAmmoEvent(); });
}

void UI_Boat_DetailItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    // Walks the enum by number from Speed to Fight, so an attribute placed between them is picked
    // up without a change here; one with no text of its name in the pane gets no map entry and is
    // not drawn.
    for (auto attr = Common::Underlying(BoatAttr::Speed); attr <= Common::Underlying(BoatAttr::Fight); ++attr) {
        auto eAttr = static_cast<BoatAttr>(attr);
        if (auto text = m_RootComponent->GetChildAs<Toolkit::TextField>(Common::EnumName(eAttr)))
            m_dicBoatAttrMap[eAttr] = text;
    }
    m_SellBtn = m_RootComponent->GetChildAs<Toolkit::Button>("SellBtn");
    m_AddAmmoBtn = m_RootComponent->GetChildAs<Toolkit::Button>("AddAmmoBtn");
}

void UI_Boat_DetailItem::OnInit(Common::Callback<> sellEvent, Common::Callback<> addCannonEvent)
{
    m_SellEvent = std::move(sellEvent);
    m_AddCannonEvent = std::move(addCannonEvent);
}

void UI_Boat_DetailItem::RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boatData, bool isEnemyBoat)
{
    m_CurBoatData = boatData;
    m_IsEnemyBoat = isEnemyBoat;
    RefreshItem();
}

void UI_Boat_DetailItem::RefreshItem()
{
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    for (const auto& [attr, text] : m_dicBoatAttrMap) {
        const auto& map = boat->AttributeMap();
        // An attribute the boat lacks reads as 0 instead of leaving the last boat's value.
        std::string value = map.Contains(attr) ? std::to_string(map.Get(attr)) : "0";
        text->SetText(SystemTips::GetTipsContent("Boat_Attr_" + Common::EnumName(attr)) + value);
    }
    bool canAct = !m_IsEnemyBoat && boat->CurBoatState() != Common::BoatState::Fight;
    for (const auto& button : {m_SellBtn, m_AddAmmoBtn})
        if (button)
            button->SetVisible(canAct);
}

void UI_Boat_DetailItem::OnSellBoatEvent()
{
    auto boat = m_CurBoatData.lock();
    if (!boat || m_IsEnemyBoat)
        return;
    UIWindows::ShowSellBoatConfirm(boat, {}, [this] { OnSellSuc(); });
}

void UI_Boat_DetailItem::OnSellSuc()
{
    if (auto boat = m_CurBoatData.lock())
        Logic::Boat::BoatLogic::OnSellBoatEvent(boat);
    // Sent even when the boat went away while the confirmation was open; the detail window hides
    // itself on this event.
    m_SellEvent();
}

void UI_Boat_DetailItem::OnAddAmmoEvent()
{
    auto boat = m_CurBoatData.lock();
    if (!boat || m_IsEnemyBoat)
        return;
    if (boat->IsFillBoat()) {
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Boat_Tips_Cap"));
        return;
    }
    UIWindows::ShowAddCannonWindow([this] { AddCannonSuc(); }, boat);
}

void UI_Boat_DetailItem::AddCannonSuc()
{
    // The owner redraws its cargo and hold first; the attributes follow.
    m_AddCannonEvent();
    RefreshItem();
}

} // namespace Kestrola::Vexo::UI::Ship

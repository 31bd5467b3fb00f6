/*
 * Shows a boat's type, blood and fire, and passes the boat on when its button is clicked. Both
 * refreshes end in Show, which fills the own controls and then lets the base draw the type. The
 * boat is held weakly, so a refresh or a click after it is gone does nothing.
 */
#include "UI/Ship/UI_ShipDetail_Item.h"

#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"

#include <string>

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatAttr;

UI_ShipDetail_Item::UI_ShipDetail_Item(Toolkit::ObjectPtr root, BoatEvent detailsEvent)
    : m_DetailsEvent(std::move(detailsEvent))
{
    // This must run before the button is bound, as it is what finds m_DetailsBtn.
    UI_ShipDetail_Item::OnCreate(std::move(root));
    if (m_DetailsBtn)
        m_DetailsBtn->OnClick([this](Toolkit::Event&) {
            if (auto boat = m_CurBoatData.lock())
                m_DetailsEvent(boat);
        });
}

void UI_ShipDetail_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UI_Boat_BaseItem::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_BloodSlider = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("bloodProgress");
    m_TextFireName = m_RootComponent->GetChildAs<Toolkit::TextField>("name");
    m_TextFireValue = m_RootComponent->GetChildAs<Toolkit::TextField>("fire");
    m_DetailsBtn = m_RootComponent->GetChildAs<Toolkit::Button>("detailsBtn");
}

void UI_ShipDetail_Item::RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    m_CurBoatData = boat;
    if (m_ObjRoot)
        m_ObjRoot->SetVisible(false);
    if (boat)
        Show(*boat);
}

// Unlike the overload that takes a boat, this does not hide the root first, so a cell already
// revealed can be updated in place.
void UI_ShipDetail_Item::RefreshItem()
{
    if (auto boat = m_CurBoatData.lock())
        Show(*boat);
}

void UI_ShipDetail_Item::Show(const Logic::Boat::BoatData& boat)
{
    if (m_BloodSlider) {
        m_BloodSlider->SetMax(static_cast<float>(boat.GetAttributeValue(BoatAttr::Durable)));
        m_BloodSlider->SetValue(boat.CurBlood());
    }
    if (m_TextFireName)
        m_TextFireName->SetText(Data::Tips::SystemTips::GetTipsContent("Boat_Attr_Fire"));
    if (m_TextFireValue)
        m_TextFireValue->SetText(std::to_string(boat.GetAttributeValue(BoatAttr::Fire)));
    // The type's icon and name; the base's own, not this refresh again.
    m_CurBoatInfo = boat.CurBoatInfo();
    // The unqualified call would reach the override, which calls Show, and never end.
    UI_Boat_BaseItem::RefreshItem();
}

} // namespace Kestrola::Vexo::UI::Ship

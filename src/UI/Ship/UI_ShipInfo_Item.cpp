/*
 * Fills a cell with the component that suits its side and hands the boat to a UI_ShipDetail_Item
 * built on it. The component is loaded on demand and kept while the side stays the same, so a new
 * boat of that side costs no load.
 */
#include "UI/Ship/UI_ShipInfo_Item.h"

#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI::Ship {

UI_ShipInfo_Item::UI_ShipInfo_Item(Toolkit::ObjectPtr root,
                                   Common::Callback<const std::shared_ptr<Logic::Boat::BoatData>&, bool> detailsEvent)
    : m_DetailsEvent(std::move(detailsEvent))
{
    UI_ShipInfo_Item::OnCreate(std::move(root));
}

void UI_ShipInfo_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent)
        m_ItemLoader = m_RootComponent->GetChildAs<Toolkit::Loader>("shipLoader");
}

void UI_ShipInfo_Item::RefreshItem(TargetType type, const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    m_bEnable = true;
    // Going from Self to Enemy clears the loader and m_ComShipItem, which makes the block below
    // load "ShipEnemyDetailItem". With the same type both stay.
    if (type != m_CurTargetType) {
        if (m_ItemLoader)
            m_ItemLoader->SetUrl({});
        m_ComShipItem.reset();
        m_CurTargetType = type;
    }
    if (m_ObjRoot)
        m_ObjRoot->SetVisible(true);
    // An empty cell ends here: its root is visible, but nothing is loaded for it.
    if (!boat || !m_ItemLoader)
        return;
    if (!m_ComShipItem) {
        m_ItemLoader->SetUrl(Toolkit::Packages::GetItemUrl(
            UIPkgNames::PKG_GAMING, type == TargetType::Enemy ? "ShipEnemyDetailItem" : "ShipDetailItem"));
        m_ComShipItem = m_ItemLoader->Content();
        if (!m_ComShipItem)
            return;
        const bool isEnemy = type == TargetType::Enemy;
        // One controller per cell, bound again to each component the cell loads.
        m_CurItem = std::make_unique<UI_ShipDetail_Item>(
            m_ComShipItem, [this, isEnemy](const auto& shown) { m_DetailsEvent(shown, isEnemy); });
    }
    if (m_CurItem)
        m_CurItem->RefreshItem(boat);
}

void UI_ShipInfo_Item::RefreshItem()
{
    if (m_CurItem)
        m_CurItem->RefreshItem();
}

// The loaded component and its item are kept, ready for the next RefreshItem with a boat of the
// same type.
void UI_ShipInfo_Item::OnHide()
{
    UIBase::OnHide();
    if (m_ObjRoot)
        m_ObjRoot->SetVisible(false);
}

void UI_ShipInfo_Item::OnDispose()
{
    if (m_ItemLoader)
        m_ItemLoader->SetUrl({});
    m_ComShipItem.reset();
    m_CurItem.reset();
}

} // namespace Kestrola::Vexo::UI::Ship

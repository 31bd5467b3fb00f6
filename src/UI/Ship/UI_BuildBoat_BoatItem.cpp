/*
 * Shows one catalogue entry in a list row and passes that entry to the click callback, holding it
 * by weak pointer in between.
 */
#include "UI/Ship/UI_BuildBoat_BoatItem.h"

#include "Logic/Boat/BoatBaseData.h"

namespace Kestrola::Vexo::UI::Ship {

UI_BuildBoat_BoatItem::UI_BuildBoat_BoatItem(Toolkit::ObjectPtr root,
                                             Common::Callback<std::shared_ptr<Logic::Boat::BoatBaseData>> clickEvent)
    : m_ClickEvent(std::move(clickEvent))
{
    // Must run before the checks below, which use the children it finds.
    UI_BuildBoat_BoatItem::OnCreate(std::move(root));
    if (m_LockGroup)
        m_LockGroup->SetVisible(false);
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event&) {
            if (auto entry = m_CurBoatBase.lock())
                m_ClickEvent(entry);
        });
}

void UI_BuildBoat_BoatItem::OnCreate(Toolkit::ObjectPtr root)
{
    UI_Boat_BaseItem::OnCreate(std::move(root));
    if (m_RootComponent)
        m_LockGroup = m_RootComponent->GetChild("lockNode");
}

void UI_BuildBoat_BoatItem::RefreshItem(const std::shared_ptr<Logic::Boat::BoatBaseData>& entry)
{
    // Stored before the null check, so a row refreshed with null forgets its old entry and its
    // clicks do nothing.
    m_CurBoatBase = entry;
    if (!entry)
        return;
    UI_Boat_BaseItem::RefreshItem(entry->CurBoatInfo());
    if (m_LockGroup)
        m_LockGroup->SetVisible(!entry->IsOpen());
}

} // namespace Kestrola::Vexo::UI::Ship

/*
 * Draws a boat type's icon and name from a row it borrows: the refresh that takes a row stores the
 * pointer, and the one without arguments draws from it, so a derived class can extend the drawing
 * by overriding only that one.
 */
#include "UI/Ship/UI_Boat_BaseItem.h"

#include "Data/Boat/BoatInfo.h"
#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI::Ship {

UI_Boat_BaseItem::UI_Boat_BaseItem(Toolkit::ObjectPtr root)
{
    UI_Boat_BaseItem::OnCreate(std::move(root));
}

void UI_Boat_BaseItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_BoatIcon = m_RootComponent->GetChildAs<Toolkit::Loader>("icon");
    m_TextName = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
}

void UI_Boat_BaseItem::OnHide()
{
    UIBase::OnHide();
    m_CurBoatInfo = nullptr;
}

// An id alone draws nothing here and leaves the stored row unchanged.
void UI_Boat_BaseItem::RefreshItem(int32_t) {}

void UI_Boat_BaseItem::RefreshItem(const Data::Boat::BoatInfo* info)
{
    m_CurBoatInfo = info;
    RefreshItem();
}

void UI_Boat_BaseItem::RefreshItem()
{
    if (!m_CurBoatInfo)
        return;
    if (m_BoatIcon)
        m_BoatIcon->SetUrl(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, m_CurBoatInfo->IconName()));
    if (m_TextName)
        m_TextName->SetText(m_CurBoatInfo->Name());
}

} // namespace Kestrola::Vexo::UI::Ship

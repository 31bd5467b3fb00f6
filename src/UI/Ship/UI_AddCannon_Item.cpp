/*
 * Binds one cannon row and fills it on demand. The row keeps only a weak reference to its cannon,
 * so CurCannonData gives null once the cannon is gone, the row was refreshed without one, or
 * OnHide has run.
 */
#include "UI/Ship/UI_AddCannon_Item.h"

#include "Data/Cannnon/CannonInfo.h"
#include "Logic/Boat/CannonData.h"

namespace Kestrola::Vexo::UI::Ship {

UI_AddCannon_Item::UI_AddCannon_Item(Toolkit::ObjectPtr root, Common::Callback<UI_AddCannon_Item&> clickEvent)
    : m_ClickEvent(std::move(clickEvent))
{
    // The base takes over the root in this call, so it must come before m_ObjRoot is used.
    UI_AddCannon_Item::OnCreate(std::move(root));
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event&) { m_ClickEvent(*this); });
}

void UI_AddCannon_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_TextName = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
    m_FireList = m_RootComponent->GetChildAs<Toolkit::List>("list");
    m_LockGroup = m_RootComponent->GetChild("lock");
}

void UI_AddCannon_Item::RefreshItem(const std::shared_ptr<Logic::Boat::CannonData>& cannon)
{
    m_CurCannonData = cannon;
    // The reference is already replaced, so a click on a row without a cannon finds none to
    // choose.
    if (!cannon)
        return;
    if (m_TextName)
        m_TextName->SetText(cannon->CurCannonInfo().Name());
    if (m_FireList)
        m_FireList->SetItemCount(cannon->CurCannonInfo().FireNum());
    if (m_LockGroup)
        m_LockGroup->SetVisible(!cannon->IsOpen());
}

void UI_AddCannon_Item::OnHide()
{
    UIBase::OnHide();
    m_CurCannonData.reset();
    if (m_FireList)
        m_FireList->SetItemCount(0);
}

} // namespace Kestrola::Vexo::UI::Ship

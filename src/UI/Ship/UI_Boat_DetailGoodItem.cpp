/*
 * Shows one stack of goods as a list row and passes a press of its button to the owner, handing
 * over the row itself so that the owner can ask it for its goods.
 */
#include "UI/Ship/UI_Boat_DetailGoodItem.h"

#include "Common/EnumTraits.h"
#include "Logic/Boat/GoodsData.h"

namespace Kestrola::Vexo::UI::Ship {

UI_Boat_DetailGoodItem::UI_Boat_DetailGoodItem(Toolkit::ObjectPtr root, Common::Callback<UI_Boat_DetailGoodItem&> clickEvent)
    : m_ClickEvent(std::move(clickEvent))
{
    UI_Boat_DetailGoodItem::OnCreate(std::move(root));
    if (m_SellBtn)
        m_SellBtn->OnClick([this](Toolkit::Event&) { m_ClickEvent(*this); });
}

void UI_Boat_DetailGoodItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_TypeCtrl = m_RootComponent->GetController("typeCtrl");
    m_TextContent = m_RootComponent->GetChildAs<Toolkit::TextField>("n11");
    m_SellBtn = m_RootComponent->GetChildAs<Toolkit::Button>("SellBtn");
}

void UI_Boat_DetailGoodItem::RefreshItem(const std::shared_ptr<Logic::Boat::GoodsData>& goods, bool isEnemyBoat)
{
    m_CurGoods = goods;
    m_IsEnemyBoat = isEnemyBoat;
    // Null goods leave the old text on the object, but CurGoods() is already null by then, so the
    // window ignores a sell click on the row.
    if (!goods)
        return;
    if (m_TypeCtrl)
        m_TypeCtrl->SetSelectedIndex(isEnemyBoat ? 2 : Common::Underlying(goods->EGoodsType()));
    if (m_TextContent)
        m_TextContent->SetText(goods->StrName() + std::to_string(goods->CurNum()));
}

} // namespace Kestrola::Vexo::UI::Ship

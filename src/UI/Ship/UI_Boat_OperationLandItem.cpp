/*
 * Shows one land as a choice for a boat's order. A refresh works out the land's state for that
 * order, and the state picks the page and decides whether the button can be pressed; a click hands
 * the row to the owner, which reads the state and the land back from it.
 */
#include "UI/Ship/UI_Boat_OperationLandItem.h"

#include "Data/Land/LandInfo.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Land/LandData.h"

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatState;
using Common::OperateType;

UI_Boat_OperationLandItem::UI_Boat_OperationLandItem(Toolkit::ObjectPtr root, Common::Callback<UI_Boat_OperationLandItem&> clickEvent)
    : m_ClickEvent(std::move(clickEvent))
{
    UI_Boat_OperationLandItem::OnCreate(std::move(root));
    if (m_ItemBtn)
        m_ItemBtn->OnClick([this](Toolkit::Event&) { m_ClickEvent(*this); });
}

void UI_Boat_OperationLandItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    m_ItemBtn = std::dynamic_pointer_cast<Toolkit::Button>(m_ObjRoot);
    if (!m_RootComponent)
        return;
    m_LandStateCtrl = m_RootComponent->GetController("landStateCtrl");
    m_TextName = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
}

OperatelandState UI_Boat_OperationLandItem::StateOf(const Logic::Land::LandData& land, OperateType type)
{
    // Battle counts only for a GoTo order: a Trade order for the same land yields Trade or Free.
    if (type == OperateType::GoTo && land.CheckLandEventByState(BoatState::Fight))
        return OperatelandState::Fight;
    // A boat trading at land 7 makes land 7 Trade and leaves land 8 Free; a boat without work data
    // is passed over.
    if (type == OperateType::Trade)
        for (const auto& boat : Logic::Boat::BoatLogic::CurAllBoatDataList())
            if (boat->CurBoatState() == BoatState::Trade && boat->CurWorkData() &&
                boat->CurWorkData()->WorkLandId() == land.CurLandId())
                return OperatelandState::Trade;
    return OperatelandState::Free;
}

void UI_Boat_OperationLandItem::RefreshItem(const std::shared_ptr<Logic::Land::LandData>& land, OperateType type)
{
    m_CurLandData = land;
    if (!land)
        return;
    if (m_TextName)
        m_TextName->SetText(land->CurLandInfo() ? land->CurLandInfo()->Name() : std::string());
    m_CurState = StateOf(*land, type);
    if (m_LandStateCtrl)
        m_LandStateCtrl->SetSelectedIndex(static_cast<int>(m_CurState));
    // A land traded by another boat cannot be chosen for trade.
    if (m_ItemBtn)
        m_ItemBtn->SetEnabled(m_CurState != OperatelandState::Trade);
}

void UI_Boat_OperationLandItem::OnHide()
{
    UIBase::OnHide();
    // Otherwise the button could still look chosen when this object is shown again.
    if (m_ItemBtn)
        m_ItemBtn->SetSelected(false);
    m_CurLandData.reset();
}

} // namespace Kestrola::Vexo::UI::Ship
